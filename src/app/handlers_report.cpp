// The tab "Отчёт": the title, pictures of the first four tabs, the 3D readouts and the date written
// into a document under the name the user chooses.
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

#include "UnitGlavn.h"
#include "localefmt.h"
#include "programsettings.h"
#include "report.h"
#include "reportfiles.h"
#include "reportlines.h"
#include "savedialog.h"
#include "tab3d.h"
#include "tabanalysis.h"
#include "tabinput.h"
#include "tableexport.h"
#include "tabreport.h"
#include "windowpictures.h"

void TFormGlavn::wireReportHandlers()
{
    connect(m_tabs.report, &TabReport::saveRequested, this, [this] { SpeedButton1Click(); });
    m_reportDialog = new TspSkinSaveDialog(this);
    m_reportDialog->setObjectName(QStringLiteral("SaveDialogWord"));
    m_reportDialog->Title = tr("Сохранить в файл Word");
    // The legacy binary format needs the word processor itself; its own open format does not.
    m_reportDialog->Filters = {QStringLiteral("*.docx"), QStringLiteral("*.pdf")};
    m_reportDialog->FilterIndex = 1;
}

bool TFormGlavn::WordInstalled() const
{
    return ReportWriterAvailable();
}

void TFormGlavn::SpeedButton1Click()
{
    if (!WordInstalled()) {
        Message_Glav().show(tr("Не установлен MS Word。"));
        return;
    }
    m_reportDialog->InitialDir = ReportStartFolder();
    // The first report offers its set's name; later ones the file saved last.
    if (m_reportDialog->FileName.isEmpty())
        m_reportDialog->FileName = tableexport::offeredFileName(m_tabs.input->modelName(), tr("отчёт"));
    if (!m_reportDialog->Execute(this))
        return;
    const QString file = m_reportDialog->FileName;
    // Replacing a user's file is asked first; "No" leaves it as it was.
    if (QFileInfo::exists(file)
        && !Message_Glav().confirm(
            tr("Файл \"%1\" уже существует.\rЗаменить его?").arg(QDir::toNativeSeparators(file))))
        return;

    std::vector<ReportPicture> pictures;
    for (int page = 0; page <= 3; ++page)
        // The 3D tab's caption carries the frame rate: the tab is named by its own title.
        pictures.push_back(
            {m_tabs.inner->widget(page) == m_tabs.joint ? QStringLiteral("3D") : m_tabs.inner->tabText(page),
             m_pictures->ofJointTab(page)});
    ReportDocument doc = BuildReport(m_tabs.report->reportTitle(), pictures,
                                     JointReportLines(m_session.readouts), fmtDate(QDate::currentDate()));
    // Asked for only: after the date line, each ticked page's picture and its figures.
    for (const auto& [page, box] : m_reportParts)
        if (m_tabs.report->partWanted(box))
            appendBlocks(doc, {page->title(), m_pictures->ofPage(page)}, page->reportLines());
    const bool pdf = QFileInfo(file).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    if (const Outcome<void> written = pdf ? WritePdf(doc, file) : WriteDocx(doc, file); !written) {
        Message_Glav().showFailure(written.failure());
        return;
    }
    if (const Outcome<void> kept = RememberReportFolder(file); !kept)
        Message_Glav().showFailure(
            kept.failure().told(tr("Папка отчёта не запомнена: файл настроек %1 не записан.")
                                    .arg(QDir::toNativeSeparators(settings::fileName()))));
    if (!OpenSavedReport(file))
        Message_Glav().show(tr("Отчёт сохранён в файл %1").arg(QDir::toNativeSeparators(file)));
}
