#include "reportfiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "programsettings.h"
#include "tableexport.h"

QString ReportStartFolder()
{
    const QString last = settings::read(settings::keys::ReportLastFolder);
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    const QString d = QStringLiteral("D:\\");
    return QDir(d).exists() ? d : tableexport::documentsFolder();
}

Outcome<void> RememberReportFolder(const QString& file)
{
    return settings::write(settings::keys::ReportLastFolder, QFileInfo(file).absolutePath());
}

bool OpenSavedReport(const QString& file)
{
    const bool wanted =
        settings::read(settings::keys::ReportOpenAfterSave) && qEnvironmentVariableIsEmpty("KARDVAL_NO_OPEN");
    return wanted && QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
