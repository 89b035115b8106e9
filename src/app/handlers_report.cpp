// The tab "Отчёт": the title, pictures of the first four tabs, the 3D readouts and the date written
// into a document under the name the user chooses.
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QUrl>

#include "UnitGlavn.h"
#include "glsceneviewer.h"
#include "programsettings.h"
#include "report.h"
#include "savedialog.h"
#include "tab3d.h"
#include "tabanalysis.h"
#include "tabreport.h"

void TFormGlavn::wireReportHandlers()
{
    connect(Отчёт->SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    SaveDialogWord = new TspSkinSaveDialog(this);
    SaveDialogWord->setObjectName(QStringLiteral("SaveDialogWord"));
    SaveDialogWord->Title = QStringLiteral("Сохранить в файл Word");
    // The legacy binary format needs the word processor itself; its own open format does not.
    SaveDialogWord->Filters = {QStringLiteral("*.docx"), QStringLiteral("*.pdf")};
    SaveDialogWord->FilterIndex = 1;
}

QString TFormGlavn::reportFolder() const
{
    // The folder of the last report, while it is there; otherwise drive D: where there is one, else
    // the user's documents.
    const QString last = settings::read(settings::keys::ReportLastFolder);
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    const QString d = QStringLiteral("D:\\");
    return QDir(d).exists() ? d : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool TFormGlavn::WordInstalled() const
{
    return ReportWriterAvailable();
}

QImage TFormGlavn::reportPicture(int page)
{
    ЗакладкиВар1->setCurrentIndex(page);
    QImage picture;
    if (ЗакладкиВар1->currentWidget() == ЗDмодель) {
        // An off-screen window shows no tab, so its show event is run here as showing it would.
        if (!ЗDмодель->isVisible())
            ЗDмодельShow();
        picture = ЗDмодель->GLSceneViewer1->CreateSnapShotImage();
    } else {
        picture = clientArea()->grab().toImage();
    }
    picture = picture.convertToFormat(QImage::Format_RGB888);
    QGuiApplication::clipboard()->setImage(picture);
    return picture;
}

void TFormGlavn::SpeedButton1Click()
{
    if (!WordInstalled()) {
        Message_Glav().show(QStringLiteral("Не установлен MS Word。"));
        return;
    }
    SaveDialogWord->InitialDir = reportFolder();
    if (!SaveDialogWord->Execute(this))
        return;
    const QString file = SaveDialogWord->FileName;
    // Replacing a user's file is asked first; "No" leaves it as it was.
    if (QFileInfo::exists(file)
        && !Message_Glav().confirm(
            QStringLiteral("Файл \"%1\" уже существует.\rЗаменить его?").arg(QDir::toNativeSeparators(file))))
        return;

    std::vector<ReportPicture> pictures;
    for (int page = 0; page <= 3; ++page)
        pictures.push_back({ЗакладкиВар1->tabText(page), reportPicture(page)});
    const Tab3D* tab = ЗDмодель;
    const QStringList lines{tab->Bv13D->text(), tab->Bh13D->text(), tab->SolidAngleBa3D->text(),
                            tab->W13D->text(), tab->W23D->text()};
    ReportDocument doc = BuildReport(Отчёт->ПримечаниеВывода->text(), pictures, lines,
                                     QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    // Asked for only: after the date line, the analysis tab's picture and its figures.
    if (Отчёт->ОтчётАнализ->isChecked())
        appendBlocks(doc,
                     {ЗакладкиГлавные->tabText(ЗакладкиГлавные->indexOf(АнализПередачи)), analysisPicture()},
                     analysisReportLines());
    QString error;
    const bool pdf = QFileInfo(file).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    if (!(pdf ? WritePdf(doc, file, &error) : WriteDocx(doc, file, &error))) {
        Message_Glav().show(error, MessageService::Type::Error);
        return;
    }
    settings::write(settings::keys::ReportLastFolder, QFileInfo(file).absolutePath());
    if (!openReport(file))
        Message_Glav().show(QStringLiteral("Отчёт сохранён в файл %1").arg(QDir::toNativeSeparators(file)));
}

bool TFormGlavn::openReport(const QString& file) const
{
    // The document is shown in the desktop's application for its type, as a word processor would
    // be left showing it; where none opens it, the saved file is all there is to it.
    const bool wanted =
        settings::read(settings::keys::ReportOpenAfterSave) && qEnvironmentVariableIsEmpty("KARDVAL_NO_OPEN");
    return wanted && QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
