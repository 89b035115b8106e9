#include "savedialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

bool TspSkinSaveDialog::Execute(QWidget* parent)
{
    bool chosen = false;
    if (answer) {
        chosen = answer(*this);
    } else {
        // The folder is set as a folder and the name apart: given as one path, the dialog would
        // put the folder's own name ("Documents") in the name field.
        QFileDialog dialog(parent, Title);
        dialog.setDirectory(InitialDir);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The window asks about an existing file itself, through its message service.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(Filters);
        if (FilterIndex >= 1 && FilterIndex <= Filters.size())
            dialog.selectNameFilter(Filters.at(FilterIndex - 1));
        dialog.selectFile(QFileInfo(FileName).fileName());
        chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        if (chosen) {
            FileName = dialog.selectedFiles().constFirst();
            FilterIndex = int(Filters.indexOf(dialog.selectedNameFilter())) + 1;
        }
    }
    if (!chosen)
        return false;
    // A name typed without an extension takes the chosen filter's ("*.docx" gives ".docx"). A point
    // inside a name ("ГАЗ 3.5 — отчёт") starts no extension: only one of the filters' counts.
    const QString suffix = QFileInfo(FileName).suffix();
    const bool known =
        !suffix.isEmpty() && std::any_of(Filters.begin(), Filters.end(), [&](const QString& f) {
            return f.mid(2).compare(suffix, Qt::CaseInsensitive) == 0;
        });
    if (!known && FilterIndex >= 1 && FilterIndex <= Filters.size())
        FileName += Filters.at(FilterIndex - 1).mid(1);
    return true;
}
