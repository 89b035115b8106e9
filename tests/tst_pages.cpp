// The window's pages as a new page meets them: a small page added to the list the window is built from
// (and to no other file) appears with its tab, its F9 button, its guide section, the copy and export
// menu of its table and chart, printing, and its part of the report. Every page of the program has its
// section in both guides.
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "UnitGlavn.h"
#include "helpwindow.h"
#include "language.h"
#include "pagelist.h"
#include "savedialog.h"
#include "support/docxtexts.h"
#include "tabreport.h"
#include "testsupport.h"

namespace {

/// A page of the smallest kind with every part a page may offer.
class ProbePage : public QWidget, public WindowPage {
public:
    ProbePage()
    {
        setObjectName(QStringLiteral("Проба"));
        m_table = new QTableWidget(2, 2, this);
        m_table->setObjectName(QStringLiteral("ТаблицаПробы"));
        m_table->setGeometry(10, 10, 400, 200);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                m_table->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1%2").arg(r).arg(c)));
        m_chart = new QChartView(this);
        m_chart->setObjectName(QStringLiteral("ГрафикПробы"));
        m_chart->setGeometry(420, 10, 400, 300);
        m_button = new QPushButton(QStringLiteral("Рассчитать"), this);
        m_button->setObjectName(QStringLiteral("РассчитатьПробу"));
        m_button->setGeometry(10, 320, 200, 40);
        connect(m_button, &QPushButton::clicked, this, [this] {
            ++runs;
            host().changed();
        });
    }

    QWidget* widget() override { return this; }
    QString title() const override { return QStringLiteral("Проба"); }
    QString helpSection() const override { return QStringLiteral("critical"); }
    QAbstractButton* calculateButton() const override { return m_button; }
    bool hasRun() const override { return runs > 0; }
    QList<QAbstractItemView*> tables() const override { return {m_table}; }
    QList<QChartView*> charts() const override { return {m_chart}; }
    std::optional<ReportOffer> reportOffer() const override
    {
        return ReportOffer{QStringLiteral("ОтчётПроба"), QStringLiteral("Добавить пробу")};
    }
    QStringList reportLines() const override { return {QStringLiteral("Проба: 1,5 мм")}; }

    int runs = 0;

private:
    QTableWidget* m_table = nullptr;
    QChartView* m_chart = nullptr;
    QPushButton* m_button = nullptr;
};

QAction* exportItem(QWidget* view, const char* name)
{
    auto* menu = view->findChild<QMenu*>(view->objectName() + QStringLiteral("_МенюЭкспорта"));
    return menu ? menu->findChild<QAction*>(QString::fromUtf8(name)) : nullptr;
}

} // namespace

class TestPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    void aNewPagePlugsIn()
    {
        RuntimeFolder folder;
        std::vector<PageFactory> pages = windowPages();
        pages.push_back(pageOf<ProbePage>());
        WindowFixture fx(folder, pages);
        TFormGlavn& w = *fx.window;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        fx.connectOrAbort();
        auto* probe = w.page<ProbePage>();
        QVERIFY(probe);

        // Its tab, last in the outer row, under its title.
        QTabWidget* outer = mainTabs(w);
        QCOMPARE(outer->indexOf(probe), outer->count() - 1);
        QCOMPARE(outer->tabText(outer->count() - 1), QStringLiteral("Проба"));
        outer->setCurrentWidget(probe);

        // F9 presses its button; F1 opens the guide at its section.
        QTest::keyClick(&w, Qt::Key_F9);
        QCOMPARE(probe->runs, 1);
        QTest::keyClick(&w, Qt::Key_F1);
        QVERIFY(helpWindow(w) && helpWindow(w)->isVisible());
        QApplication::processEvents();
        // Its section ("critical", far down the guide) is scrolled to.
        QVERIFY(helpWindow(w)->browser()->verticalScrollBar()->value() > 0);
        helpWindow(w)->close();

        // Its table and chart have the copy and export menu; copying puts the cells on the clipboard.
        auto* table = named<QTableWidget>(probe, "ТаблицаПробы");
        QVERIFY(exportItem(table, "СохранитьCSV"));
        QVERIFY(exportItem(named<QChartView>(probe, "ГрафикПробы"), "КопироватьИзображение"));
        table->selectAll();
        exportItem(table, "Копировать")->trigger();
        // With the column heads.
        QCOMPARE(QApplication::clipboard()->text().trimmed(), QStringLiteral("1\t2\n00\t01\n10\t11"));

        // Printing takes the page shown.
        QSize printed;
        w.setPrintPreview([&](QPrinter&, const std::function<void(QPrinter*)>&) {
            printed = w.currentPagePicture().size();
        });
        printAction(w)->trigger();
        QCOMPARE(printed, probe->size());

        // The report tab offers its part; ticked, the report ends with its picture and lines.
        auto* report = w.page<TabReport>();
        auto* box = named<QCheckBox>(report, "ОтчётПроба");
        QCOMPARE(box->text(), QStringLiteral("Добавить пробу"));
        box->setChecked(true);
        QTemporaryDir out;
        const QString file = out.filePath(QStringLiteral("probe.docx"));
        reportDialog(w)->answer = [file](TspSkinSaveDialog& d) {
            d.FileName = file;
            d.FilterIndex = 1;
            return true;
        };
        outer->setCurrentIndex(0);
        innerTabs(w)->setCurrentWidget(report);
        click(report, "SpeedButton1");
        const QStringList texts = documentTexts(file);
        QVERIFY2(texts.size() >= 2, qPrintable(texts.join('|')));
        QCOMPARE(texts.mid(texts.size() - 2), (QStringList{QString(), QStringLiteral("Проба: 1,5 мм")}));
        QVERIFY(fx.messages->texts().last().startsWith(QStringLiteral("Отчёт сохранён в файл")));
    }

    // Each page the program lists has its section in both guides (a page added without one fails here).
    void everyPageHasItsGuideSection()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        for (const lang::Language language : {lang::Language::Russian, lang::Language::English}) {
            QFile guide(QStringLiteral(":/guide/guide_%1.html").arg(lang::code(language)));
            QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(guide.fileName()));
            const QString html = QString::fromUtf8(guide.readAll());
            for (const WindowPage* page : fx.window->pages()) {
                const QString anchor = QStringLiteral("<a name=\"%1\"></a>").arg(page->helpSection());
                QVERIFY2(html.contains(anchor), qPrintable(guide.fileName() + QStringLiteral(": ") + anchor));
            }
        }
    }
};

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
