// Copying and saving the grids and charts of every tab through their context menus, and printing the
// tab shown.
//
// Reference values: the texts a copy or a CSV file must give back are the grid's own cells as it
// shows them (the model's display texts and column titles); the CSV file is read back by Python's
// csv module, the spreadsheet reader users check it with. The fitted rectangles are worked by hand:
// a 1242 x 763 picture on a 1123 x 794 page is width-bound, 1123 x 689.9 (763 * 1123 / 1242), 52
// pixels above and below; a 300 x 900 one is height-bound, 264.7 x 794, 429 pixels left and right.
// A4 landscape is 841.89 x 595.28 pt (297 x 210 mm); pdfinfo rounds it to 842 x 595.

#include <QtTest>

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "UnitGlavn.h"
#include "dataaccess.h"
#include "dbcontrols.h"
#include "glsceneviewer.h"
#include "language.h"
#include "namedchild.h"
#include "numericedit.h"
#include "printing.h"
#include "programsettings.h"
#include "savedialog.h"
#include "support/near.h"
#include "tab3d.h"
#include "tabanalysis.h"
#include "tabangles.h"
#include "tabcritical.h"
#include "tabinput.h"
#include "tableexport.h"
#include "tabreport.h"
#include "tabvelocity.h"
#include "testsupport.h"
#include "widgets.h"

namespace {

using Table = QList<QStringList>;
using Cells = QList<QPair<int, int>>;

/// Titles and display texts of the whole model, or of the rows and columns `cells` cover (a cell
/// not among them empty) — the grid as the user sees it: rows and columns `view` hides left out.
Table shown(const QAbstractItemModel& m, const QList<QPair<int, int>>& cells = {},
            const QAbstractItemView* view = nullptr)
{
    const auto* table = qobject_cast<const QTableView*>(view);
    QList<int> rows;
    QList<int> columns;
    for (int r = 0; r < m.rowCount(); ++r)
        if ((cells.isEmpty() || std::any_of(cells.begin(), cells.end(), [r](auto c) { return c.first == r; }))
            && !(table && table->isRowHidden(r)))
            rows.append(r);
    for (int c = 0; c < m.columnCount(); ++c)
        if ((cells.isEmpty()
             || std::any_of(cells.begin(), cells.end(), [c](auto x) { return x.second == c; }))
            && !(table && table->isColumnHidden(c)))
            columns.append(c);
    Table t;
    QStringList line;
    for (int c : columns)
        line.append(m.headerData(c, Qt::Horizontal).toString());
    t.append(line);
    for (int r : rows) {
        line.clear();
        for (int c : columns)
            line.append(cells.isEmpty() || cells.contains({r, c}) ? m.index(r, c).data().toString()
                                                                  : QString());
        t.append(line);
    }
    return t;
}

/// Clipboard text as a spreadsheet pastes it: lines by '\n', cells by tab (no cell of these grids holds
/// either).
Table pasted(const QString& text)
{
    Table t;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString& l : lines)
        t.append(l.split(QLatin1Char('\t')));
    return t;
}

/// The CSV file as Python's csv module reads it in the spreadsheet's dialect (';' for Russian settings,
/// ',' for English).
Table readByPython(const QString& file, const QString& delimiter = QStringLiteral(";"))
{
    const QString script =
        QStringLiteral("import csv, json, sys\n"
                       "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                       "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n");
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file, delimiter});
    if (!py.waitForFinished(30000) || py.exitCode() != 0)
        qWarning("python3: %s", py.readAllStandardError().constData());
    Table t;
    for (const QJsonValue& row : QJsonDocument::fromJson(py.readAllStandardOutput()).array()) {
        QStringList line;
        for (const QJsonValue& cell : row.toArray())
            line.append(cell.toString());
        t.append(line);
    }
    return t;
}

QAction* menuItem(QWidget* view, const QString& name)
{
    auto* menu = view->findChild<QMenu*>(view->objectName() + QStringLiteral("_МенюЭкспорта"));
    return menu ? menu->findChild<QAction*>(name) : nullptr;
}

/// A printed PDF's first page as poppler reads it (pdftohtml, in points): its size, its texts and
/// where they stand, where its pictures stand, and each picture's own size in pixels (pdfimages).
/// Empty when the poppler tools are missing.
struct PrintedPage {
    QSizeF size;
    QList<QPair<QRectF, QString>> texts;
    QList<QRectF> pictures;
    QList<QSize> pictureSizes;

    explicit PrintedPage(const QString& pdf)
    {
        QProcess html;
        html.start(QStringLiteral("pdftohtml"),
                   {QStringLiteral("-xml"), QStringLiteral("-zoom"), QStringLiteral("1"),
                    QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                    QFileInfo(pdf).dir().filePath(QStringLiteral("page"))});
        if (!html.waitForFinished(30000) || html.exitCode() != 0)
            return;
        QFile xml(QFileInfo(pdf).dir().filePath(QStringLiteral("page.xml")));
        if (!xml.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader r(&xml);
        auto box = [&r] {
            const QXmlStreamAttributes a = r.attributes();
            return QRectF(
                a.value(QStringLiteral("left")).toDouble(), a.value(QStringLiteral("top")).toDouble(),
                a.value(QStringLiteral("width")).toDouble(), a.value(QStringLiteral("height")).toDouble());
        };
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (r.name() == QLatin1String("page"))
                size = box().size();
            else if (r.name() == QLatin1String("image"))
                pictures.append(box());
            else if (r.name() == QLatin1String("text")) {
                const QRectF at = box();
                texts.append({at, r.readElementText(QXmlStreamReader::IncludeChildElements)});
            }
        }
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        if (!images.waitForFinished(30000) || images.exitCode() != 0)
            return;
        // "   1     0 image    1242   707  rgb ...": the page, the picture's number, its width and height.
        const QRegularExpression line(QStringLiteral("^\\s*1\\s+\\d+\\s+image\\s+(\\d+)\\s+(\\d+)\\s"),
                                      QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch& m :
             line.globalMatch(QString::fromUtf8(images.readAllStandardOutput())))
            pictureSizes.append(QSize(m.captured(1).toInt(), m.captured(2).toInt()));
    }
    QString text() const
    {
        QStringList all;
        for (const auto& t : texts)
            all << t.second;
        return all.join(QLatin1Char('\n'));
    }
};

/// The connected window after a scheme-1 angles run and a velocity run of the example, so that
/// every grid and chart holds values.
struct ExportWindow {
    RuntimeFolder folder;
    std::unique_ptr<WindowFixture> fx;
    TFormGlavn* w = nullptr;
    QTemporaryDir out;

    ExportWindow()
    {
        fx = std::make_unique<WindowFixture>(folder);
        w = fx->window.get();
        fx->connectOrAbort();
        // The scheme-1 example (as in the angles and analysis tests) and a turn in steps of 30°.
        TabVvod* in = w->page<TabVvod>();
        enterSchemeOneExample(in);
        named<QPushButton>(w->page<TabAngles>(), "РасчитатьУгВар1")->click();
        enterVelocityRun(in, 10, 3000, 360, 30);
        named<QPushButton>(w->page<TabVelocity>(), "РасчитатьСкорУскВар1")->click();
        w->page<TabAnalysis>()->findChild<QPushButton*>(QStringLiteral("РассчитатьАнализ"))->click();
        w->show();
        fx->messages->clear();
    }

    QAbstractItemView* grid(const QString& name) const
    {
        auto* v = w->findChild<QAbstractItemView*>(name);
        if (!v)
            qFatal("no grid %s", qPrintable(name));
        return v;
    }
    QChartView* chart(const QString& name) const
    {
        auto* v = w->findChild<QChartView*>(name);
        if (!v)
            qFatal("no chart %s", qPrintable(name));
        return v;
    }
    /// Answers the export dialog with `file` in the output folder, the filter `index` (1-based).
    void answer(const QString& file, int index = 1, QString* initialDir = nullptr)
    {
        exportDialog(w)->answer = [this, file, index, initialDir](TspSkinSaveDialog& d) {
            if (initialDir)
                *initialDir = d.InitialDir;
            d.FileName = out.filePath(file);
            d.FilterIndex = index;
            return true;
        };
    }
};

const char* const kGrids[] = {"DBGrid_Данные", "GridInerUskor", "DBGrid2", "ТаблицаАнализа"};
const char* const kCharts[] = {"DBГрафик", "DBChart1",        "DBChart2",       "DBChart3",
                               "Chart1",   "ГрафикСкоростей", "ГрафикУскорения"};

} // namespace

class TestExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestEnvironment(); }
    void cleanupTestCase() { m_shared.reset(); }

    // The helper on a small table whose texts need quoting, against texts written by hand.
    void tableTexts_data()
    {
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<QString>("tsv");
        QTest::newRow("nothing selected: the whole table")
            << QList<QPair<int, int>>{} << QStringLiteral("Вал\tУгол; °\n1\t12,5\nкардан \"А\"\t\"x\ty\"\n");
        QTest::newRow("a text opening with a quote")
            << Cells{{2, 0}} << QStringLiteral("Вал\n\"\"\"А\"\" 1\"\n");
        QTest::newRow("two cells apart: their rows and columns, the gap empty")
            << QList<QPair<int, int>>{{0, 1}, {1, 0}}
            << QStringLiteral("Вал\tУгол; °\n\t12,5\nкардан \"А\"\t\n");
        QTest::newRow("one cell") << QList<QPair<int, int>>{{1, 1}} << QStringLiteral("Угол; °\n\"x\ty\"\n");
    }
    void tableTexts()
    {
        QFETCH(Cells, cells);
        QFETCH(QString, tsv);
        QStandardItemModel m(2, 2);
        m.setHorizontalHeaderLabels({QStringLiteral("Вал"), QStringLiteral("Угол; °")});
        m.setItem(0, 0, new QStandardItem(QStringLiteral("1")));
        m.setItem(0, 1, new QStandardItem(QStringLiteral("12,5")));
        m.setItem(1, 0, new QStandardItem(QStringLiteral("кардан \"А\"")));
        m.setItem(1, 1, new QStandardItem(QStringLiteral("x\ty")));
        if (QTest::currentDataTag() == QLatin1String("a text opening with a quote"))
            m.appendRow({new QStandardItem(QStringLiteral("\"А\" 1")), new QStandardItem});
        QModelIndexList selection;
        for (auto [r, c] : cells)
            selection.append(m.index(r, c));
        QCOMPARE(tableexport::tableText(m, selection), tsv);
    }

    // The CSV dialect byte by byte, and Python reading every awkward text back whole.
    // The dialect follows the window's language: Russian settings separate fields by ';' (the comma is
    // the decimal separator), English ones by ',' with a decimal point; a field holding the separator
    // is quoted either way.
    void csvDialect_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Russian") << false << QStringLiteral("Угол; °") << QStringLiteral("12,5")
                                 << QStringLiteral("Вал;\"Угол; °\"\r\n1;12,5\r\n\"кардан \"\"А\"\"\";"
                                                   "\"две\nстроки\"\r\n");
        QTest::newRow("English") << true << QStringLiteral("Angle, °") << QStringLiteral("12.5")
                                 << QStringLiteral("Вал,\"Angle, °\"\r\n1,12.5\r\n\"кардан \"\"А\"\"\","
                                                   "\"две\nстроки\"\r\n");
    }
    void csvDialect()
    {
        QFETCH(bool, english);
        QFETCH(QString, title);
        QFETCH(QString, number);
        QFETCH(QString, expected);
        QVERIFY(lang::apply(english ? lang::Language::English : lang::Language::Russian));
        const auto russian = qScopeGuard([] { (void)lang::apply(lang::Language::Russian); });
        QStandardItemModel m(2, 2);
        m.setHorizontalHeaderLabels({QStringLiteral("Вал"), title});
        m.setItem(0, 0, new QStandardItem(QStringLiteral("1")));
        m.setItem(0, 1, new QStandardItem(number));
        m.setItem(1, 0, new QStandardItem(QStringLiteral("кардан \"А\"")));
        m.setItem(1, 1, new QStandardItem(QStringLiteral("две\nстроки")));
        const QByteArray csv = tableexport::tableCsv(m);
        QCOMPARE(csv, QByteArray("\xEF\xBB\xBF") + expected.toUtf8());
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("t.csv")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(csv);
        f.close();
        QCOMPARE(readByPython(f.fileName(), english ? QStringLiteral(",") : QStringLiteral(";")), shown(m));
    }

    void gridMenus_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* g : kGrids)
            QTest::newRow(g) << QString::fromUtf8(g);
    }
    // Every grid: the menu's items, a copy of a selection and of the whole table pasted back, a CSV
    // file read back by Python, and the second dialog opening in the folder of the first save.
    void gridMenus()
    {
        QFETCH(QString, name);
        ExportWindow& ew = shared();
        QAbstractItemView* v = ew.grid(name);
        QAction* copy = menuItem(v, QStringLiteral("Копировать"));
        QAction* save = menuItem(v, QStringLiteral("СохранитьCSV"));
        QVERIFY(copy && save);
        QCOMPARE(copy->text(), QStringLiteral("Копировать"));
        QCOMPARE(save->text(), QStringLiteral("Сохранить в CSV…"));
        const QAbstractItemModel& m = *v->model();
        QVERIFY2(m.rowCount() > 0, "the grid has no rows to export");

        v->clearSelection();
        copy->trigger();
        QCOMPARE(pasted(QApplication::clipboard()->text()), shown(m, {}, v));

        if (v->selectionMode() != QAbstractItemView::NoSelection) {
            // The grid selects whole rows: the last row's cells, with Ctrl+C as the user presses it.
            const int last = m.rowCount() - 1;
            v->selectionModel()->select(m.index(last, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            QApplication::clipboard()->clear();
            QTest::keyClick(v, Qt::Key_C, Qt::ControlModifier);
            QList<QPair<int, int>> cells;
            for (int c = 0; c < m.columnCount(); ++c)
                cells.append({last, c});
            QCOMPARE(pasted(QApplication::clipboard()->text()), shown(m, cells));
        }

        QString firstDir;
        ew.answer(name + QStringLiteral(".csv"));
        save->trigger();
        const QString file = ew.out.filePath(name + QStringLiteral(".csv"));
        QVERIFY2(QFile::exists(file), qPrintable(ew.fx->messages->texts().join('|')));
        QCOMPARE(readByPython(file), shown(m, {}, v));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes.count("\r\n"), qsizetype(shown(m, {}, v).size()));
        QVERIFY(!bytes.contains('\t'));
        // Numbers keep the decimal comma of the Russian settings.
        QVERIFY(
            QString::fromUtf8(bytes).contains(QRegularExpression(QStringLiteral("(^|;)-?\\d+,\\d+(;|\r)"))));

        ew.answer(QStringLiteral("again.csv"), 1, &firstDir);
        save->trigger();
        QCOMPARE(firstDir, ew.out.path());
        QVERIFY(ew.fx->messages->messages.isEmpty());
    }

    void chartMenus_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* c : kCharts)
            QTest::newRow(c) << QString::fromUtf8(c);
    }
    // Every chart: the menu's items, the picture copied, PNG at its size and at twice it, SVG that
    // parses.
    void chartMenus()
    {
        QFETCH(QString, name);
        ExportWindow& ew = shared();
        QChartView* v = ew.chart(name);
        QAction* copy = menuItem(v, QStringLiteral("КопироватьИзображение"));
        QAction* save = menuItem(v, QStringLiteral("СохранитьИзображение"));
        QAction* save2 = menuItem(v, QStringLiteral("СохранитьИзображение2x"));
        QVERIFY(copy && save && save2);
        QCOMPARE(copy->text(), QStringLiteral("Копировать изображение"));
        QCOMPARE(save->text(), QStringLiteral("Сохранить изображение…"));
        QCOMPARE(save2->text(), QStringLiteral("Сохранить изображение (2×)…"));

        copy->trigger();
        QCOMPARE(QApplication::clipboard()->image().size(), v->size());

        ew.answer(name); // no extension: the PNG filter gives it
        save->trigger();
        QImage png(ew.out.filePath(name + QStringLiteral(".png")));
        QCOMPARE(png.size(), v->size());
        // Not a blank page: the chart's lines and texts are in it.
        QVERIFY(png.convertToFormat(QImage::Format_Grayscale8)
                != QImage(png.size(), QImage::Format_Grayscale8));

        ew.answer(name + QStringLiteral("_2x"));
        save2->trigger();
        QCOMPARE(QImage(ew.out.filePath(name + QStringLiteral("_2x.png"))).size(), v->size() * 2);

        ew.answer(name, 2);
        save->trigger();
        QFile svg(ew.out.filePath(name + QStringLiteral(".svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QLatin1String("svg"));
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(ew.fx->messages->messages.isEmpty());
    }

    // After a four-joint line the two-joint line's table hides the rows of joints 3 and 4 and of the
    // second and third shafts: a copy and a CSV file hold the rows shown and none of the hidden ones.
    void analysisExportsOnlyTheRowsShown()
    {
        ExportWindow ew;
        TabAnalysis* tab = ew.w->page<TabAnalysis>();
        auto* table = named<QTableWidget>(tab, "ТаблицаАнализа");
        for (int k = 0; k < 2; ++k)
            named<QPushButton>(tab, "ДобавитьШарнир")->click();
        named<QPushButton>(tab, "РассчитатьАнализ")->click();
        QVERIFY(!table->isRowHidden(TabAnalysis::betaRow(4)));
        for (int k = 0; k < 2; ++k)
            named<QPushButton>(tab, "УдалитьШарнир")->click();
        named<QPushButton>(tab, "РассчитатьАнализ")->click();
        QVERIFY(table->isRowHidden(TabAnalysis::betaRow(4)));
        const QString hiddenName = table->item(TabAnalysis::betaRow(4), TabAnalysis::ColName)->text();
        const Table onScreen = shown(*table->model(), {}, table);
        QCOMPARE(onScreen.size(), 1 + TabAnalysis::RowCount - 6); // two β and four inertia rows hidden

        table->clearSelection();
        menuItem(table, QStringLiteral("Копировать"))->trigger();
        QCOMPARE(pasted(QApplication::clipboard()->text()), onScreen);
        QVERIFY(!QApplication::clipboard()->text().contains(hiddenName));
        ew.answer(QStringLiteral("analysis.csv"));
        menuItem(table, QStringLiteral("СохранитьCSV"))->trigger();
        QCOMPARE(readByPython(ew.out.filePath(QStringLiteral("analysis.csv"))), onScreen);
    }

    // A save offers a name saying which set and what ("ГАЗ 3.5 — скорости", in the window's
    // language), the set's name never choosing a folder, and the first save opens in the documents
    // folder (the home folder where the account has none), never the program's own folder.
    void saveOffersANameAndTheDocuments_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("written");
        QTest::newRow("a set with a point")
            << QStringLiteral("ГАЗ 3.5") << QStringLiteral("ГАЗ 3.5 — скорости")
            << QStringLiteral("ГАЗ 3.5 — скорости.csv");
        QTest::newRow("a set naming a folder")
            << QStringLiteral("../самосвал/6x4") << QStringLiteral("_самосвал_6x4 — скорости")
            << QStringLiteral("_самосвал_6x4 — скорости.csv");
        QTest::newRow("no set") << QString() << QStringLiteral("скорости") << QStringLiteral("скорости.csv");
    }
    void saveOffersANameAndTheDocuments()
    {
        QFETCH(QString, set);
        QFETCH(QString, offered);
        QFETCH(QString, written);
        ExportWindow ew;
        QVERIFY(settings::write(settings::keys::ExportLastFolder, QString()));
        ew.w->page<TabVvod>()->setModelName(set);
        QString offeredName;
        QString initialDir;
        exportDialog(ew.w)->answer = [&](TspSkinSaveDialog& d) {
            offeredName = d.FileName;
            initialDir = d.InitialDir;
            d.FileName = ew.out.filePath(QFileInfo(d.FileName).fileName()); // the name as offered
            return true;
        };
        menuItem(ew.grid(QStringLiteral("DBGrid2")), QStringLiteral("СохранитьCSV"))->trigger();
        QCOMPARE(offeredName, offered);
        QVERIFY(QFile::exists(ew.out.filePath(written)));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(initialDir, QDir(documents).exists() ? documents : QDir::homePath());
        QVERIFY(QDir(initialDir).exists());
    }

    // A right click on a grid or a chart opens its own menu, not the window's menu of 3D views.
    void rightClickOpensTheExportMenu()
    {
        ExportWindow ew;
        innerTabs(ew.w)->setCurrentWidget(ew.w->page<TabAngles>());
        for (QAbstractScrollArea* v :
             {static_cast<QAbstractScrollArea*>(ew.grid(QStringLiteral("GridInerUskor"))),
              static_cast<QAbstractScrollArea*>(ew.chart(QStringLiteral("DBГрафик")))}) {
            QVERIFY(QTest::qWaitForWindowExposed(ew.w));
            auto* menu = v->findChild<QMenu*>(v->objectName() + QStringLiteral("_МенюЭкспорта"));
            QVERIFY(menu);
            const QPoint at = v->viewport()->rect().center();
            QContextMenuEvent e(QContextMenuEvent::Mouse, at, v->viewport()->mapToGlobal(at));
            QApplication::sendEvent(v->viewport(), &e);
            QTRY_VERIFY(menu->isVisible());
            QVERIFY(!popupMenu(ew.w)->isVisible());
            menu->hide();
        }
    }

    // The page is drawn fitted and centred, proportions kept, whatever the picture's shape.
    void fittedOnPage_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("client area, wider than the page") << QSize(1242, 763) << QRect(0, 52, 1123, 690);
        QTest::newRow("tall picture") << QSize(300, 900) << QRect(429, 0, 265, 794);
        QTest::newRow("the page's own shape") << QSize(1123, 794) << QRect(0, 0, 1123, 794);
    }
    void fittedOnPage()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, expected);
        QImage page(1123, 794, QImage::Format_RGB32);
        page.fill(Qt::white);
        QImage red(picture, QImage::Format_RGB32);
        red.fill(Qt::red);
        QPainter p(&page);
        printing::drawFitted(p, page.rect(), red);
        p.end();
        // Where the red ink went.
        QRect ink;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qRed(page.pixel(x, y)) > 128 && qGreen(page.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        for (int d : {ink.left() - expected.left(), ink.top() - expected.top(),
                      ink.right() - expected.right(), ink.bottom() - expected.bottom()})
            QCOMPARE_NEAR(d, 0, 1,
                          QStringLiteral("ink %1,%2 %3x%4")
                              .arg(ink.x())
                              .arg(ink.y())
                              .arg(ink.width())
                              .arg(ink.height()));
    }

private:
    /// One connected window for the grids and charts: connecting and calculating are the slow part.
    ExportWindow& shared()
    {
        if (!m_shared)
            m_shared = std::make_unique<ExportWindow>();
        return *m_shared;
    }
    std::unique_ptr<ExportWindow> m_shared;

private slots:
    // "Печать…" beside "О приложении" prints the page of the tab shown on one A4 landscape page: a
    // header line with the data set's name, the date and the program's version, then the page's
    // picture without the tab bars (the 3D tab: the joint's view), fitted below it.
    // The expected texts are written out here; the English date is the United States' short date with
    // the year in full (the tests run with LANG=C.UTF-8, which is no English locale).
    void printsThePageShown_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("setName");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("dateFormat");
        QTest::addColumn<QString>("version");
        const QString ru = QStringLiteral("dd.MM.yyyy");
        const QString version = QStringLiteral(KARDVAL_VERSION);
        QTest::newRow("inner tab, a named set")
            << "velocity" << false << "Внедорожник"
            << "Набор исходных данных «Внедорожник»" << ru << "Версия программы " + version;
        QTest::newRow("inner tab, a set without a name")
            << "velocity" << false << ""
            << "Набор исходных данных без названия" << ru << "Версия программы " + version;
        QTest::newRow("outer tab: critical speed")
            << "critical" << false << "Грузовик"
            << "Набор исходных данных «Грузовик»" << ru << "Версия программы " + version;
        QTest::newRow("outer tab: drive line analysis")
            << "analysis" << false << "Грузовик"
            << "Набор исходных данных «Грузовик»" << ru << "Версия программы " + version;
        QTest::newRow("3D tab: the joint's view")
            << "joint" << false << "Грузовик"
            << "Набор исходных данных «Грузовик»" << ru << "Версия программы " + version;
        QTest::newRow("English, a named set") << "velocity" << true << "Truck"
                                              << "Data set “Truck”"
                                              << "M/d/yyyy"
                                              << "Program version " + version;
        QTest::newRow("English, a set without a name") << "analysis" << true << ""
                                                       << "Untitled data set"
                                                       << "M/d/yyyy"
                                                       << "Program version " + version;
    }
    void printsThePageShown()
    {
        QFETCH(QString, tab);
        QFETCH(bool, english);
        QFETCH(QString, setName);
        QFETCH(QString, heading);
        QFETCH(QString, dateFormat);
        QFETCH(QString, version);
        QVERIFY(lang::apply(english ? lang::Language::English : lang::Language::Russian));
        const auto russian = qScopeGuard([] { (void)lang::apply(lang::Language::Russian); });
        ExportWindow ew;
        if (!english) {
            QCOMPARE(printAction(ew.w)->text(), QStringLiteral("Печать…"));
            QCOMPARE(ew.w->menuBar()->actions().indexOf(aboutAction(ew.w)), 0);
            QCOMPARE(ew.w->menuBar()->actions().indexOf(printAction(ew.w)), 1);
        }
        ew.w->page<TabVvod>()->setModelName(setName);
        // The page the user sees below the tab bars.
        QSize page;
        if (tab == QLatin1String("critical") || tab == QLatin1String("analysis")) {
            QWidget* outer = tab == QLatin1String("critical")
                                 ? static_cast<QWidget*>(ew.w->page<TabCritical>())
                                 : ew.w->page<TabAnalysis>();
            mainTabs(ew.w)->setCurrentWidget(outer);
            page = outer->size();
        } else if (tab == QLatin1String("joint")) {
            innerTabs(ew.w)->setCurrentWidget(ew.w->page<Tab3D>());
            page = ew.w->page<Tab3D>()->viewer().size();
        } else {
            innerTabs(ew.w)->setCurrentWidget(ew.w->page<TabVelocity>());
            page = ew.w->page<TabVelocity>()->size();
        }
        QVERIFY(QTest::qWaitForWindowExposed(ew.w));
        QCOMPARE(ew.w->currentPagePicture().size(), page);
        // Not the client area with the tab bars above the page (that is the report's picture).
        QVERIFY(page.height() < clientArea(ew.w)->height());

        const QString pdf = ew.out.filePath(QStringLiteral("print.pdf"));
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        ew.w->setPrintPreview([&](QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
            orientation = printer.pageLayout().orientation();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            paint(&printer);
        });
        const QDate before = QDate::currentDate();
        printAction(ew.w)->trigger();
        const QDate after = QDate::currentDate();
        QCOMPARE(orientation, QPageLayout::Landscape);

        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        if (!info.waitForFinished(30000) || info.exitCode() != 0)
            QSKIP("pdfinfo is not installed (poppler-utils)");
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(
                     QStringLiteral("Page size: +84[12][.0-9]* x 595[.0-9]* pts \\(A4\\)"))),
                 qPrintable(text));

        // The page as a reader gets it: the header's texts, then the one picture below them.
        const PrintedPage printed(pdf);
        if (printed.size.isEmpty())
            QSKIP("pdftohtml or pdfimages is not installed (poppler-utils)");
        const QString words = printed.text();
        QVERIFY2(words.contains(heading), qPrintable(words));
        QVERIFY2(words.contains(before.toString(dateFormat)) || words.contains(after.toString(dateFormat)),
                 qPrintable(words));
        QVERIFY2(words.contains(version), qPrintable(words));
        // The picture is the page itself, pixel for pixel: no tab bar above it.
        QCOMPARE(printed.pictureSizes, QList<QSize>{page});
        QCOMPARE(printed.pictures.size(), 1);
        const QRectF picture = printed.pictures.first();
        for (const auto& t : printed.texts)
            QVERIFY2(t.first.bottom() <= picture.top(), qPrintable(t.second));
        // Proportions kept (to a point), centred across, the width filled to the margins, on the paper.
        QCOMPARE_NEAR(picture.width() / picture.height(), double(page.width()) / page.height(), 0.01,
                      QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
        QCOMPARE_NEAR(picture.left(), printed.size.width() - picture.right(), 1.0);
        QVERIFY(picture.width() > printed.size.width() * 0.9);
        QVERIFY(picture.bottom() <= printed.size.height());
    }

    // The header line: the date and the version at the right edge; a set's name too long for the
    // line is cut short with an ellipsis rather than run into them.
    void pageHeader_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short name") << QStringLiteral("Набор исходных данных «Грузовик»") << true;
        QTest::newRow("name longer than the line")
            << QStringLiteral("Набор исходных данных «%1»").arg(QString(300, QChar(0x0416))) << false;
    }
    void pageHeader()
    {
        QFETCH(QString, left);
        QFETCH(bool, whole);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("header.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printing::setUpPage(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QImage picture(1242, 707, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        const QString right = QStringLiteral("16.12.2026    Версия программы 6.0");
        QVERIFY(!printing::printPage(printer, {left, right}, picture).isEmpty());
        const PrintedPage printed(pdf);
        if (printed.size.isEmpty())
            QSKIP("pdftohtml or pdfimages is not installed (poppler-utils)");
        QCOMPARE(printed.texts.size(), 2);
        const auto [nameAt, name] = printed.texts[0];
        const auto [rightAt, rightText] = printed.texts[1];
        QCOMPARE(rightText, right);
        QVERIFY2(nameAt.right() < rightAt.left(), qPrintable(name));
        QVERIFY(name.startsWith(left.left(25)));
        QCOMPARE(name == left, whole);
        if (!whole)
            QVERIFY2(name.endsWith(QChar(0x2026)), qPrintable(name));
    }

    // The settings file cannot be written (a folder stands in its place): the file or report is
    // written, or the limit applies, and the user is told that the setting behind it is not kept.
    void settingsThatCannotBeKept_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("said");
        QTest::newRow("export") << "export"
                                << "Папка файла не запомнена: файл настроек ";
        QTest::newRow("report") << "report"
                                << "Папка отчёта не запомнена: файл настроек ";
        QTest::newRow("analysis limit") << "limit"
                                        << "Пределы возбуждений не сохранены в файле настроек ";
    }
    void settingsThatCannotBeKept()
    {
        QFETCH(QString, action);
        QFETCH(QString, said);
        ExportWindow ew;
        QVERIFY(settings::write(settings::keys::ExportLastFolder, QString()));
        const QString file = settings::fileName();
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
        const auto restore = qScopeGuard([file] { QDir(file).removeRecursively(); });

        const QString written = ew.out.filePath(action == QLatin1String("report") ? "r.docx" : "t.csv");
        const auto answer = [written](TspSkinSaveDialog& d) {
            d.FileName = written;
            d.FilterIndex = 1;
            return true;
        };
        if (action == QLatin1String("export")) {
            exportDialog(ew.w)->answer = answer;
            menuItem(ew.grid(QStringLiteral("DBGrid2")), QStringLiteral("СохранитьCSV"))->trigger();
        } else if (action == QLatin1String("report")) {
            reportDialog(ew.w)->answer = answer;
            click(ew.w->page<TabReport>(), "SpeedButton1");
        } else {
            named<TbsSkinNumericEdit>(ew.w->page<TabAnalysis>(), "NE_ПределКрут")
                ->setText(QStringLiteral("250"));
        }
        const QStringList texts = ew.fx->messages->texts();
        const QString told = texts.filter(said).value(0);
        QVERIFY2(told.contains(QDir::toNativeSeparators(file)), qPrintable(texts.join('|')));
        QCOMPARE(ew.fx->messages->messages[texts.indexOf(told)].type, MessageService::Type::Error);
        if (action != QLatin1String("limit"))
            QVERIFY(QFileInfo::exists(written));
        else
            QCOMPARE(ew.w->page<TabAnalysis>()->limits().torsional, 250.0);
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
