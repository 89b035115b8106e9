// The tab "Отчёт" in the main window: its controls and the whole report written from the window.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "UnitGlavn.h"
#include "glsceneviewer.h"
#include "namedchild.h"
#include "numericedit.h"
#include "report.h"
#include "savedialog.h"
#include "support/docxtexts.h"
#include "tab3d.h"
#include "tabangles.h"
#include "tabcritical.h"
#include "tabinput.h"
#include "tabreport.h"
#include "tabvelocity.h"
#include "testsupport.h"

namespace {

const QString kNoVelocity =
    QStringLiteral("Вы не произвели расчёт угловой скорости и ускорения на предыдущей вкладке.");

// What the window says when nothing opens the saved document (opening is off in the tests).
QString savedLine(const QString& file)
{
    return QStringLiteral("Отчёт сохранён в файл ") + QDir::toNativeSeparators(file);
}

struct ReportWindow {
    explicit ReportWindow(const RuntimeFolder& folder) : fx(folder)
    {
        w = fx.window.get();
        fx.connectOrAbort();
        innerTabs(w)->setCurrentWidget(w->page<TabReport>());
    }

    /// Presses the button with the dialog answering `file` (cancel when empty) and filter `filter`.
    void report(const QString& file, int filter = 1)
    {
        reportDialog(w)->answer = [file, filter](TspSkinSaveDialog& d) {
            d.FileName = file;
            d.FilterIndex = filter;
            return !file.isEmpty();
        };
        fx.messages->clear();
        named<QPushButton>(w->page<TabReport>(), "SpeedButton1")->click();
    }

    WindowFixture fx;
    TFormGlavn* w = nullptr;
};

} // namespace

class TestReportTab : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    // Figures that no longer follow from the inputs are marked on their tab until the next run: a new
    // angles run changes joint 1's angle, so the velocity run's figures and the 3D readouts are out of
    // date; the critical-speed tab follows its own inputs. The report tab names, before a save, the
    // calculations not run and those out of date.
    void staleFiguresAreMarked_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("marked"); // tabs whose mark shows after the change
        QTest::addColumn<QString>("listed");     // the report tab's note ("" : none)
        const QString angles = QStringLiteral("Вар1РасчУглСилМомент");
        const QString velocity = QStringLiteral("Вар1РасчСкорУскор");
        const QString joint = QStringLiteral("ЗDмодель");
        const QString critical = QStringLiteral("РасчКритЧастКард");
        QTest::newRow("nothing changed") << "" << QStringList{} << "";
        QTest::newRow("torque typed")
            << "torque" << QStringList{angles}
            << "Устарели (исходные данные изменены после расчёта): Расчёт углов, сил, "
               "моментов.";
        QTest::newRow("a new angles run, joint 1 moved")
            << "angles" << QStringList{velocity, joint}
            << "Устарели (исходные данные изменены после расчёта): Расчёт угловых "
               "скоростей и ускорений.";
        QTest::newRow("interval step typed")
            << "step" << QStringList{velocity, joint}
            << "Устарели (исходные данные изменены после расчёта): Расчёт угловых "
               "скоростей и ускорений.";
        QTest::newRow("joint 2's unit typed")
            << "unit G" << QStringList{angles}
            << "Устарели (исходные данные изменены после расчёта): Расчёт углов, "
               "сил, моментов.";
        QTest::newRow("critical length typed") << "length" << QStringList{critical} << "";
    }
    void staleFiguresAreMarked()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, marked);
        QFETCH(QString, listed);
        RuntimeFolder folder;
        ReportWindow r(folder);
        TFormGlavn* w = r.w;
        auto* note = named<QLabel>(w->page<TabReport>(), "СостояниеРасчётов");
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(),
                 QStringLiteral("Не выполнены (в отчёте будут пустыми): Расчёт углов, сил, моментов; "
                                "Расчёт угловых скоростей и ускорений."));
        TabVvod* in = w->page<TabVvod>();
        enterSchemeOneExample(in);
        named<QPushButton>(w->page<TabAngles>(), "РасчитатьУгВар1")->click();
        named<QPushButton>(w->page<TabVelocity>(), "РасчитатьСкорУскВар1")->click();
        named<QPushButton>(w->page<TabCritical>(), "Rash_Kritih_chastotu")->click();
        QVERIFY(r.fx.messages->messages.isEmpty());
        QVERIFY(note->isHidden());

        if (change == QLatin1String("torque")) {
            named<TbsSkinNumericEdit>(in, "NE_M1")->setText(QStringLiteral("500"));
        } else if (change == QLatin1String("angles")) {
            named<TbsSkinNumericEdit>(in, "NE_AltsA_Вар1")->setValue(4);
            named<QPushButton>(w->page<TabAngles>(), "РасчитатьУгВар1")->click();
        } else if (change == QLatin1String("unit G")) {
            named<TbsSkinNumericEdit>(in, "NE_AltsG_Вар1")->setText(QStringLiteral("3"));
        } else if (change == QLatin1String("step")) {
            named<TbsSkinNumericEdit>(in, "NE_ШагУгла")->setText(QStringLiteral("10"));
        } else if (change == QLatin1String("length")) {
            named<TbsSkinNumericEdit>(w->page<TabCritical>(), "Длина_на_схеме")
                ->setText(QStringLiteral("55"));
        }
        for (QWidget* tab : std::initializer_list<QWidget*>{w->page<TabAngles>(), w->page<TabVelocity>(),
                                                            w->page<Tab3D>(), w->page<TabCritical>()}) {
            auto* mark = named<QLabel>(tab, "РезультатыУстарели");
            QCOMPARE(!mark->isHidden(), marked.contains(tab->objectName()));
        }
        QCOMPARE(note->isHidden() ? QString() : note->text(), listed);

        // The next run of what changed takes its mark away.
        if (change == QLatin1String("torque") || change == QLatin1String("unit G"))
            named<QPushButton>(w->page<TabAngles>(), "РасчитатьУгВар1")->click();
        else if (change == QLatin1String("angles") || change == QLatin1String("step"))
            named<QPushButton>(w->page<TabVelocity>(), "РасчитатьСкорУскВар1")->click();
        else if (change == QLatin1String("length"))
            named<QPushButton>(w->page<TabCritical>(), "Rash_Kritih_chastotu")->click();
        for (QWidget* tab : std::initializer_list<QWidget*>{w->page<TabAngles>(), w->page<TabVelocity>(),
                                                            w->page<Tab3D>(), w->page<TabCritical>()})
            QVERIFY2(named<QLabel>(tab, "РезультатыУстарели")->isHidden(), qPrintable(tab->objectName()));
        QVERIFY(note->isHidden());
    }

    void controls()
    {
        RuntimeFolder folder;
        ReportWindow r(folder);
        TabReport* tab = r.w->page<TabReport>();
        QCOMPARE(named<QLabel>(tab, "StaticText25")->text(), QStringLiteral("Заголовок отчёта:"));
        QCOMPARE(named<QLabel>(tab, "StaticText25")->pos(), QPoint(535, 69));
        QCOMPARE(named<QLineEdit>(tab, "ПримечаниеВывода")->text(), QStringLiteral("Отчёт о............"));
        QCOMPARE(named<QLineEdit>(tab, "ПримечаниеВывода")->geometry(), QRect(1, 104, 1223, 29));
        QCOMPARE(named<QPushButton>(tab, "SpeedButton1")->text(), QStringLiteral("Сохранить в  Word"));
        QCOMPARE(named<QPushButton>(tab, "SpeedButton1")->geometry(), QRect(408, 187, 377, 110));
        QCOMPARE(reportDialog(r.w)->Title, QStringLiteral("Сохранить в файл Word"));
        QCOMPARE(reportDialog(r.w)->Filters, (QStringList{"*.docx", "*.pdf"}));
        QVERIFY(ReportWriterAvailable());
    }

    // Nothing calculated: the report still runs, the 3D tab's note comes up in its middle, the five
    // lines are the design texts, and the window is left on the 3D tab.
    void wholeReportWithoutCalculation()
    {
        RuntimeFolder folder;
        ReportWindow r(folder);
        QTemporaryDir out;
        named<QLineEdit>(r.w->page<TabReport>(), "ПримечаниеВывода")
            ->setText(QStringLiteral("Отчёт <1> & \"вал\""));
        r.report(out.filePath(QStringLiteral("отчёт")));

        const QString file = out.filePath(QStringLiteral("отчёт.docx")); // the filter's extension added
        QCOMPARE(r.fx.messages->texts(), (QStringList{kNoVelocity, savedLine(file)}));
        QVERIFY(QFile::exists(file));
        const QString date =
            QLocale(QLocale::Russian, QLocale::Russia).toString(QDate::currentDate(), QLocale::ShortFormat);
        QVERIFY(date.contains(QLatin1Char('.')));
        QCOMPARE(documentTexts(file),
                 (QStringList{"", "Отчёт <1> & \"вал\"", "", "", "", "", "B1v=", "B1h=", "Solid angle Ba=",
                              "W1=", "W2=", QStringLiteral("日期： ") + date}));
        QCOMPARE(innerTabs(r.w)->currentWidget(), r.w->page<Tab3D>());
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(999, 693));

        // A second press makes a second document.
        r.report(out.filePath(QStringLiteral("второй.docx")));
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("второй.docx"))));
        QVERIFY(QFile::exists(file));
    }

    // After a velocity run the show event writes the reset texts, and they are what the lines say.
    void linesAfterVelocityRun()
    {
        RuntimeFolder folder;
        ReportWindow r(folder);
        r.fx.chooseDataSet(0);
        click(r.w, "РасчитатьСкорУскВар1");
        QTemporaryDir out;
        r.report(out.filePath(QStringLiteral("r.docx")));
        QCOMPARE(r.fx.messages->texts(), QStringList{savedLine(out.filePath(QStringLiteral("r.docx")))});
        const QStringList texts = documentTexts(out.filePath(QStringLiteral("r.docx")));
        QCOMPARE(texts.mid(9, 2), (QStringList{"W1=0", "W2=0"}));
    }

    void cancelOverwriteAndFailure()
    {
        RuntimeFolder folder;
        ReportWindow r(folder);
        QTemporaryDir out;

        // Cancel: nothing happens, not even a tab change.
        r.report(QString());
        QCOMPARE(innerTabs(r.w)->currentWidget(), r.w->page<TabReport>());
        QVERIFY(r.fx.messages->messages.isEmpty());

        // An existing file is asked about; "No" keeps it byte for byte.
        const QString file = out.filePath(QStringLiteral("old.docx"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the user's own file");
        old.close();
        r.fx.messages->confirmAnswer = false;
        r.report(file);
        QCOMPARE(r.fx.messages->questions.size(), 1);
        QVERIFY(r.fx.messages->questions[0].contains(QStringLiteral("old.docx")));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the user's own file"));
        old.close();
        r.fx.messages->confirmAnswer = true;
        r.report(file);
        QCOMPARE(documentTexts(file).size(), 12);

        // A folder that is not there: the cause in an error box and no file.
        const QString nowhere = out.filePath(QStringLiteral("missing/r.docx"));
        r.report(nowhere);
        QCOMPARE(r.fx.messages->messages.last().type, MessageService::Type::Error);
        QVERIFY(r.fx.messages->messages.last().text.contains(nowhere));
        // The cause in Russian (Qt's translation of the system's text), not in English.
        QVERIFY2(r.fx.messages->messages.last().text.contains(QStringLiteral("не существует")),
                 qPrintable(r.fx.messages->messages.last().text));
        QVERIFY(!QFile::exists(nowhere));

        // The PDF filter writes a PDF.
        r.report(out.filePath(QStringLiteral("r")), 2);
        QFile pdf(out.filePath(QStringLiteral("r.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    // The 3D view cannot draw (its shader does not compile): its picture is missing, and the report
    // says so instead of saving a document with a hole in it; a file already there stays as it was.
    void missing3DPictureRefused()
    {
        GLSceneViewer::setMeshFragmentSourceForTest("#version 330 core\nout vec4 fragColor;\n"
                                                    "void main() { fragColor = undeclaredColour; }\n");
        const auto restore = qScopeGuard([] { GLSceneViewer::setMeshFragmentSourceForTest({}); });
        RuntimeFolder folder;
        ReportWindow r(folder);
        // The frame-rate readout rewrites the 3D tab's caption a second after the window is made; held,
        // the caption the message names stays "3D" however slowly the test runs.
        cadencer(r.w)->stop();
        QTemporaryDir out;
        const QString refused =
            QStringLiteral("Не удалось снять изображение вкладки «3D»: отчёт не сохранён.");

        const QString fresh = out.filePath(QStringLiteral("новый.docx"));
        r.report(fresh);
        QCoreApplication::processEvents();
        QVERIFY2(r.fx.messages->texts().contains(refused), qPrintable(r.fx.messages->texts().join('|')));
        QVERIFY(!r.fx.messages->texts().contains(savedLine(fresh)));
        QVERIFY(!QFile::exists(fresh));

        const QString file = out.filePath(QStringLiteral("old.pdf"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the user's own file");
        old.close();
        r.report(file, 2);
        QCOMPARE(r.fx.messages->messages.last().text, refused);
        QCOMPARE(r.fx.messages->messages.last().type, MessageService::Type::Error);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the user's own file"));
        QCOMPARE(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("old.pdf")});
    }

    // The dialog opens in the last report's folder with the last name (never a folder's name); the
    // first time, in the documents folder with an empty name.
    void dialogStartsInTheLastFolder()
    {
        RuntimeFolder folder;
        ReportWindow r(folder);
        QTemporaryDir out;
        QString seenDir, seenName;
        auto answer = [&](const QString& file) {
            reportDialog(r.w)->answer = [&, file](TspSkinSaveDialog& d) {
                seenDir = d.InitialDir;
                seenName = d.FileName;
                d.FileName = file;
                return true;
            };
            r.fx.messages->clear();
            named<QPushButton>(r.w->page<TabReport>(), "SpeedButton1")->click();
        };
        answer(out.filePath(QStringLiteral("первый.docx")));
        // The documents folder, or the home folder on an account without one: never the program's own.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(seenDir, QDir(documents).exists() ? documents : QDir::homePath());
        QVERIFY2(seenName.endsWith(QStringLiteral("отчёт")), qPrintable(seenName));
        answer(out.filePath(QStringLiteral("второй.docx")));
        QCOMPARE(QDir(seenDir), QDir(out.path()));
        QCOMPARE(QFileInfo(seenName).fileName(), QStringLiteral("первый.docx"));
        QCOMPARE(r.fx.messages->texts().last(), savedLine(out.filePath(QStringLiteral("второй.docx"))));
    }

    // The real file dialog: Russian texts, its folder as the folder and an empty name field (the
    // folder's own name, "Documents", stood in the name field before).
    void realDialogInRussian()
    {
        TspSkinSaveDialog dialog;
        dialog.Title = QStringLiteral("Сохранить в файл Word");
        dialog.Filters = {QStringLiteral("*.docx"), QStringLiteral("*.pdf")};
        QTemporaryDir docs;
        dialog.InitialDir = docs.path();
        QString name, dir;
        const QStringList texts = saveDialogTexts(dialog, [&](QFileDialog* fd) {
            if (auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name = edit->text();
            dir = fd->directory().path();
        });
        QVERIFY(!texts.isEmpty());
        for (const char* english : {"Look in", "File name", "Save", "Cancel", "Files of type"})
            QVERIFY2(!texts.join('|').contains(QLatin1String(english)), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(QStringLiteral("Отмена")), qPrintable(texts.join('|')));
        QVERIFY(name.isEmpty());
        QCOMPARE(QDir(dir), QDir(docs.path()));
    }
};

QTEST_MAIN(TestReportTab)
#include "tst_reporttab.moc"
