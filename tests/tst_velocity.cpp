// The velocity tab driven through the main window: Tab_WE rewritten from a run, read back through a
// connection of its own; the charts, the grid, the six labels and the marker switch.
//
// Reference values: tests/ref/velocity_window_ref.py (the joint's angle relation
// tan a2 = tan a / cos B, its derivative for the speed, table rounding by the decimal module), e.g.
//   /usr/bin/python3 tests/ref/velocity_window_ref.py 10 3000 180 5
// Reals read from the table are compared within 1e-6 (W and E are stored to 5 decimals, Alfa2 to 4).

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include <cmath>

#include "UnitGlavn.h"
#include "angularvelocity.h"
#include "chartbinding.h"
#include "dataaccess.h"
#include "database.h"
#include "dbcontrols.h"
#include "localefmt.h"
#include "namedchild.h"
#include "numericedit.h"
#include "recordset.h"
#include "recordsetmodel.h"
#include "support/near.h"
#include "tabinput.h"
#include "tabvelocity.h"
#include "testsupport.h"

namespace {

constexpr double kTol = 1e-6;

struct StoredRow {
    double alfa, alfa2, w, e;
};

// The database the run's table is read from: the file through a connection of the test's own (as
// another program sees it); on a server the table is the window's connection's own, read there.
Database& runTableDatabase(const RuntimeFolder& folder, TFormGlavn& window, Database& own)
{
    if (RuntimeFolder::onServer())
        return window.data().connection();
    folder.openDatabase(own);
    return own;
}

// Tab_WE as the database holds it.
QList<StoredRow> storedRows(const RuntimeFolder& folder, TFormGlavn& window)
{
    Database own;
    Database& db = runTableDatabase(folder, window, own);
    RecordSet rs(db, QStringLiteral("SELECT Alfa, Alfa2, W, E FROM Tab_WE ORDER BY Alfa"));
    rs.open();
    QList<StoredRow> rows;
    for (int r = 0; r < rs.RecordCount(); ++r)
        rows.append({rs.value(r, 0).toDouble(), rs.value(r, 1).toDouble(), rs.value(r, 2).toDouble(),
                     rs.value(r, 3).toDouble()});
    return rows;
}

double storedScalar(const RuntimeFolder& folder, TFormGlavn& window, const QString& sql)
{
    Database own;
    return runTableDatabase(folder, window, own).scalar(sql).toDouble();
}

// The number between a label's fixed texts ("Max W=" 319,00568 " rad/s").
double labelNumber(const QLabel* label, const QString& head, const QString& tail)
{
    QString text = label->text();
    if (!text.startsWith(head) || !text.endsWith(tail))
        return std::nan("");
    text = text.mid(head.size(), text.size() - head.size() - tail.size());
    double v = 0;
    return parseLocaleNumber(text, v) ? v : std::nan("");
}

struct Window {
    explicit Window(const RuntimeFolder& folder) : fx(folder)
    {
        fx.connectOrAbort();
        tab = fx.window->page<TabVelocity>();
        input = fx.window->page<TabVvod>();
    }

    // A data set selected, which is all the run asks of the list; the run reads only the four fields
    // set below, so the data set's own values are not loaded.
    void selectDataSet() { fx.chooseDataSet(0, SetValues::Keep); }

    void run(double beta1, double n, int end, int step)
    {
        enterVelocityRun(input, beta1, n, end, step);
        named<QPushButton>(tab, "РасчитатьСкорУскВар1")->click();
    }

    QStringList labelTexts() const
    {
        return {named<QLabel>(tab, "MaxW")->text(),         named<QLabel>(tab, "MinW")->text(),
                named<QLabel>(tab, "MaxE")->text(),         named<QLabel>(tab, "MinE")->text(),
                named<QLabel>(tab, "СтепНеравном")->text(), named<QLabel>(tab, "ПолныйЦикл")->text()};
    }

    WindowFixture fx;
    TabVelocity* tab = nullptr;
    TabVvod* input = nullptr;
};

} // namespace

class TestVelocity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    void refusesWithoutDataSet();
    void intervals_data();
    void intervals();
    void zeroStepKeepsDivisor_data();
    void zeroStepKeepsDivisor();
    void shorterRunLeavesNoOldRows();
    void referenceJoint();
    void jointWithoutAngle();
    void noSpeed();
    void extremesFromTable_data();
    void extremesFromTable();
    void failedRewriteKeepsTable();
    void markerSwitch();
};

void TestVelocity::refusesWithoutDataSet()
{
    if (RuntimeFolder::onServer())
        QSKIP(
            "on a server each program's velocity table is its connection's own: no rows of an earlier start");
    RuntimeFolder folder;
    // Rows of an earlier start stay until a run replaces them.
    folder.exec({QStringLiteral("INSERT INTO Tab_WE (Alfa, Alfa2, W, E) VALUES (0, 0, 300, 0)"),
                 QStringLiteral("INSERT INTO Tab_WE (Alfa, Alfa2, W, E) VALUES (5, 5, 299.5, -10)")});
    Window w(folder);
    const QStringList labelsBefore = w.labelTexts();

    w.run(10, 3000, 180, 5);

    QCOMPARE(w.fx.messages->texts(),
             QStringList{QStringLiteral("Вы не ввели исход. данные n,W и прочее на первой вкладке")});
    QCOMPARE(w.fx.messages->messages.first().type, MessageService::Type::Information);
    QVERIFY(named<QWidget>(w.tab, "PanelСкорУскор")->isHidden());
    const QList<StoredRow> rows = storedRows(folder, *w.fx.window);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1].w, 299.5);
    QCOMPARE(rows[1].e, -10.0);
    QCOMPARE(w.labelTexts(), labelsBefore);
    QCOMPARE(w.fx.window->session().velocityState.W1, 0.0);
    QCOMPARE(w.fx.window->session().velocityState.UDivisor, 0.0);
}

void TestVelocity::intervals_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("rows");

    // Rows at 0, step, 2 step, ... up to the end angle; only row 0 without a whole step.
    QTest::newRow("default interval 180/5") << 180 << 5 << 37;
    QTest::newRow("end not a multiple: 7/5") << 7 << 5 << 2;
    QTest::newRow("whole turn 360/1") << 360 << 1 << 361;
    QTest::newRow("end below the step: 3/5") << 3 << 5 << 1;
    QTest::newRow("end 0") << 0 << 5 << 1;
    QTest::newRow("step 0") << 180 << 0 << 1;
    QTest::newRow("negative step") << 180 << -5 << 1;
}

void TestVelocity::intervals()
{
    QFETCH(int, end);
    QFETCH(int, step);
    QFETCH(int, rows);

    RuntimeFolder folder;
    Window w(folder);
    w.selectDataSet();
    w.run(10, 3000, end, step);

    QVERIFY2(w.fx.messages->messages.isEmpty(), qPrintable(w.fx.messages->texts().join('|')));
    QVERIFY(!named<QWidget>(w.tab, "PanelСкорУскор")->isHidden());

    const QList<StoredRow> stored = storedRows(folder, *w.fx.window);
    QCOMPARE(stored.size(), rows);
    for (int j = 0; j < rows; ++j)
        QCOMPARE(stored[j].alfa, double(j * step));
    // The divisor of U is the last-but-one row's W when a step was made, else it stays 0.
    const double divisor = rows >= 2 ? stored[rows - 2].w : 0.0;
    QCOMPARE_NEAR(w.fx.window->session().velocityState.UDivisor, divisor, kTol);

    // The grid and the three charts follow the table; the grid hides the row key.
    RecordSetModel* model = named<TDBGrid>(w.tab, "DBGrid2")->recordModel();
    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(model->columnCount(), 4);
    for (int c = 0; c < model->columnCount(); ++c)
        QVERIFY(model->fieldOfColumn(c) != QLatin1String("ID"));
    for (QLineSeries* s :
         {named<QLineSeries>(w.tab, "SeriesГрафикW"), named<QLineSeries>(w.tab, "SeriesГрафикAlfa2"),
          named<QLineSeries>(w.tab, "SeriesГрафикE")}) {
        QCOMPARE(s->count(), rows);
        QCOMPARE(s->at(rows - 1).x(), double((rows - 1) * step));
    }
}

void TestVelocity::zeroStepKeepsDivisor_data()
{
    QTest::addColumn<bool>("earlierRun");
    QTest::addColumn<double>("divisor");
    QTest::addColumn<QString>("uText");

    // After 180/5 at Betta1 10, n 3000 the divisor is W at 175 degrees, 318.93036; one row gives
    // Wmax = Wmin, so U is 0 over it, and 0/0 before any step was ever made.
    QTest::newRow("after a run with steps")
        << true << 318.93036 << QStringLiteral("Степень неравномерности U=0,0000");
    QTest::newRow("first run") << false << 0.0 << QStringLiteral("Степень неравномерности U=не определена");
}

void TestVelocity::zeroStepKeepsDivisor()
{
    QFETCH(bool, earlierRun);
    QFETCH(double, divisor);
    QFETCH(QString, uText);

    RuntimeFolder folder;
    Window w(folder);
    w.selectDataSet();
    if (earlierRun)
        w.run(10, 3000, 180, 5);
    w.run(10, 3000, 180, 0);

    QVERIFY(w.fx.messages->messages.isEmpty());
    QCOMPARE(storedRows(folder, *w.fx.window).size(), 1);
    QCOMPARE_NEAR(w.fx.window->session().velocityState.UDivisor, divisor, kTol);
    QCOMPARE(named<QLabel>(w.tab, "СтепНеравном")->text(), uText);
    // Row 0 alone: W1 / cos B at Betta1 10.
    QCOMPARE(named<QLabel>(w.tab, "MaxW")->text(), QStringLiteral("Max W=319,00568 rad/s"));
    QCOMPARE(named<QLabel>(w.tab, "MinE")->text(), QStringLiteral("Min E=0 rad/s2"));
}

void TestVelocity::shorterRunLeavesNoOldRows()
{
    RuntimeFolder folder;
    Window w(folder);
    w.selectDataSet();
    w.run(10, 3000, 360, 1);
    QCOMPARE(storedRows(folder, *w.fx.window).size(), 361);

    // The display follows in bulk: the grid's model is reset once and each chart's series is
    // replaced once with the whole run, not grown row by row.
    QSignalSpy resets(named<TDBGrid>(w.tab, "DBGrid2")->recordModel(), &QAbstractItemModel::modelReset);
    QList<std::shared_ptr<QSignalSpy>> replaced, added;
    for (const char* name : {"SeriesГрафикW", "SeriesГрафикAlfa2", "SeriesГрафикE"}) {
        replaced << std::make_shared<QSignalSpy>(named<QLineSeries>(w.tab, name), &QXYSeries::pointsReplaced);
        added << std::make_shared<QSignalSpy>(named<QLineSeries>(w.tab, name), &QXYSeries::pointAdded);
    }
    w.run(10, 3000, 20, 5);
    QCOMPARE(resets.count(), 1);
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(replaced[k]->count(), 1);
        QCOMPARE(added[k]->count(), 0);
    }
    const QList<StoredRow> rows = storedRows(folder, *w.fx.window);
    QCOMPARE(rows.size(), 5);
    for (int j = 0; j < rows.size(); ++j)
        QCOMPARE(rows[j].alfa, 5.0 * j);
    QCOMPARE(w.fx.window->data().velocityTable().RecordCount(), 5);
    QCOMPARE(named<TDBGrid>(w.tab, "DBGrid2")->recordModel()->rowCount(), 5);
    QCOMPARE(named<QLineSeries>(w.tab, "SeriesГрафикW")->count(), 5);
}

void TestVelocity::referenceJoint()
{
    RuntimeFolder folder;
    Window w(folder);
    w.selectDataSet();
    w.run(10, 3000, 180, 5);
    QVERIFY(w.fx.messages->messages.isEmpty());

    // velocity_window_ref.py 10 3000 180 5: row 0 is W1 / cos B; the extremes of E lie at 45 and
    // 140 degrees; past 90 degrees the driven angle is counted from the other half turn.
    const struct {
        int row;
        StoredRow expected;
    } reference[] = {
        {0, {0, 0, 319.00568, 0}},
        {1, {5, 5.0767, 318.93036, -271.152}},
        {9, {45, 45.4385, 314.12246, -3013.92}},
        {18, {90, 90.0, 309.38648, -255.168}},
        {19, {95, -85.0756, 309.45736, 255.168}},
        {28, {140, -40.4325, 314.95966, 3013.92}},
        {36, {180, 0, 319.00568, 271.152}},
    };
    const QList<StoredRow> rows = storedRows(folder, *w.fx.window);
    QCOMPARE(rows.size(), 37);
    for (const auto& ref : reference) {
        const StoredRow& got = rows[ref.row];
        const QByteArray where = "row " + QByteArray::number(ref.row);
        QCOMPARE_NEAR(got.alfa, ref.expected.alfa, kTol, where);
        QCOMPARE_NEAR(got.alfa2, ref.expected.alfa2, kTol, where);
        QCOMPARE_NEAR(got.w, ref.expected.w, kTol, where);
        QCOMPARE_NEAR(got.e, ref.expected.e, kTol, where);
    }

    QCOMPARE(w.labelTexts(),
             (QStringList{QStringLiteral("Max W=319,00568 rad/s"), QStringLiteral("Min W=309,38648 rad/s"),
                          QStringLiteral("Max E=3013,92 rad/s2"), QStringLiteral("Min E=-3013,92 rad/s2"),
                          QStringLiteral("Степень неравномерности U=0,0302"),
                          QStringLiteral("Полный цикл =6027,8400 rad/s2")}));

    // W1 = 3000 pi / 30; B = 10 pi / 180; the divisor is W at 175 degrees.
    const VelocityCalcState& state = w.fx.window->session().velocityState;
    QCOMPARE_NEAR(state.W1, 314.1592653589793, 1e-9);
    QCOMPARE_NEAR(state.Betta1Rad, 0.17453292519943295, 1e-12);
    QCOMPARE_NEAR(state.UDivisor, 318.93036, kTol);

    // The grid shows the stored numbers in the user's locale, in the table's order.
    auto* grid = named<TDBGrid>(w.tab, "DBGrid2");
    RecordSetModel* model = grid->recordModel();
    QStringList row1;
    for (const char* field : {"Alfa", "Alfa2", "W", "E"})
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->fieldOfColumn(c) == QLatin1String(field))
                row1 << grid->model()->index(1, c).data().toString();
    QCOMPARE(row1, (QStringList{QStringLiteral("5"), QStringLiteral("5,0767"), QStringLiteral("318,93036"),
                                QStringLiteral("-271,152")}));
}

void TestVelocity::jointWithoutAngle()
{
    RuntimeFolder folder;
    Window w(folder);
    w.selectDataSet();
    w.run(0, 3000, 180, 5);

    // A straight joint passes the speed unchanged: W1 = 100 pi = 314.159265... stored as 314.15927.
    const QList<StoredRow> rows = storedRows(folder, *w.fx.window);
    QCOMPARE(rows.size(), 37);
    for (const StoredRow& r : rows) {
        const QByteArray where = "Alfa " + QByteArray::number(r.alfa);
        QCOMPARE_NEAR(r.w, 314.15927, kTol, where);
        QVERIFY2(r.e == 0, where);
        const double expectedAlfa2 = r.alfa <= 90 ? r.alfa : r.alfa - 180;
        QCOMPARE_NEAR(r.alfa2, expectedAlfa2, kTol, where);
    }
    QCOMPARE(w.labelTexts(),
             (QStringList{QStringLiteral("Max W=314,15927 rad/s"), QStringLiteral("Min W=314,15927 rad/s"),
                          QStringLiteral("Max E=0 rad/s2"), QStringLiteral("Min E=0 rad/s2"),
                          QStringLiteral("Степень неравномерности U=0,0000"),
                          QStringLiteral("Полный цикл =0,0000 rad/s2")}));
    for (const QString& text : w.labelTexts())
        QVERIFY2(!text.contains(QLatin1String("-0")), qPrintable(text));
}

void TestVelocity::noSpeed()
{
    RuntimeFolder folder;
    Window w(folder);
    w.selectDataSet();
    w.run(10, 0, 180, 5);

    // No speed: every W is 0, the step time is infinite and every E is 0; U is 0/0.
    QVERIFY(w.fx.messages->messages.isEmpty());
    const QList<StoredRow> rows = storedRows(folder, *w.fx.window);
    QCOMPARE(rows.size(), 37);
    for (const StoredRow& r : rows) {
        QCOMPARE(r.w, 0.0);
        QCOMPARE(r.e, 0.0);
    }
    QCOMPARE(w.fx.window->session().velocityState.W1, 0.0);
    QCOMPARE(w.labelTexts(), (QStringList{QStringLiteral("Max W=0 rad/s"), QStringLiteral("Min W=0 rad/s"),
                                          QStringLiteral("Max E=0 rad/s2"), QStringLiteral("Min E=0 rad/s2"),
                                          QStringLiteral("Степень неравномерности U=не определена"),
                                          QStringLiteral("Полный цикл =0,0000 rad/s2")}));
}

void TestVelocity::extremesFromTable_data()
{
    QTest::addColumn<double>("beta1");
    QTest::addColumn<double>("n");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("labels"); // Max W, Min W, Max E, Min E, U, full cycle

    // Label texts from tests/ref/velocity_window_ref.py BETTA1 N END STEP.
    QTest::newRow("Betta1 10, n 3000, whole turn by 1") << 10.0 << 3000.0 << 360 << 1
                                                        << QStringList{"Max W=319,00568 rad/s",
                                                                       "Min W=309,38648 rad/s",
                                                                       "Max E=3022,2 rad/s2",
                                                                       "Min E=-3022,2 rad/s2",
                                                                       "Степень неравномерности U=0,0302",
                                                                       "Полный цикл =6044,4000 rad/s2"};
    QTest::newRow("Betta1 25, n 1500, whole turn by 3") << 25.0 << 1500.0 << 360 << 3
                                                        << QStringList{"Max W=173,3182 rad/s",
                                                                       "Min W=142,36249 rad/s",
                                                                       "Max E=4903,5 rad/s2",
                                                                       "Min E=-4903,5 rad/s2",
                                                                       "Степень неравномерности U=0,1787",
                                                                       "Полный цикл =9807,0000 rad/s2"};
    QTest::newRow("Betta1 3.5, n 800, quarter turn by 7") << 3.5 << 800.0 << 90 << 7
                                                          << QStringList{"Max W=83,93235 rad/s",
                                                                         "Min W=83,62295 rad/s",
                                                                         "Max E=0 rad/s2",
                                                                         "Min E=-26,13257 rad/s2",
                                                                         "Степень неравномерности U=0,0037",
                                                                         "Полный цикл =26,1326 rad/s2"};
    QTest::newRow("negative speed") << 12.0 << -2000.0 << 180 << 10
                                    << QStringList{"Max W=-204,86275 rad/s",
                                                   "Min W=-214,11851 rad/s",
                                                   "Max E=1927,776 rad/s2",
                                                   "Min E=-1927,776 rad/s2",
                                                   "Степень неравномерности U=-0,0433",
                                                   "Полный цикл =3855,5520 rad/s2"};
}

void TestVelocity::extremesFromTable()
{
    QFETCH(double, beta1);
    QFETCH(double, n);
    QFETCH(int, end);
    QFETCH(int, step);
    QFETCH(QStringList, labels);

    RuntimeFolder folder;
    Window w(folder);
    w.selectDataSet();
    w.run(beta1, n, end, step);
    QVERIFY(w.fx.messages->messages.isEmpty());

    const QStringList shown{
        named<QLabel>(w.tab, "MaxW")->text(),         named<QLabel>(w.tab, "MinW")->text(),
        named<QLabel>(w.tab, "MaxE")->text(),         named<QLabel>(w.tab, "MinE")->text(),
        named<QLabel>(w.tab, "СтепНеравном")->text(), named<QLabel>(w.tab, "ПолныйЦикл")->text()};
    QCOMPARE(shown, labels);

    // The extremes are the table's own aggregates.
    const struct {
        QLabel* label;
        const char* head;
        const char* tail;
        const char* sql;
    } extremes[] = {
        {named<QLabel>(w.tab, "MaxW"), "Max W=", " rad/s", "SELECT MAX(W) FROM Tab_WE"},
        {named<QLabel>(w.tab, "MinW"), "Min W=", " rad/s", "SELECT MIN(W) FROM Tab_WE"},
        {named<QLabel>(w.tab, "MaxE"), "Max E=", " rad/s2", "SELECT MAX(E) FROM Tab_WE"},
        {named<QLabel>(w.tab, "MinE"), "Min E=", " rad/s2", "SELECT MIN(E) FROM Tab_WE"},
    };
    for (const auto& x : extremes)
        QCOMPARE_NEAR(labelNumber(x.label, QString::fromUtf8(x.head), QString::fromUtf8(x.tail)),
                      storedScalar(folder, *w.fx.window, QString::fromLatin1(x.sql)), 1e-9);
}

void TestVelocity::failedRewriteKeepsTable()
{
    if (RuntimeFolder::onServer())
        QSKIP(
            "the refusing trigger is the file's (a full disk); on a server the run's table is the connection's own");
    RuntimeFolder folder;
    // The file refuses rows past 100 degrees part-way through a rewrite, as a full disk would.
    folder.exec({QStringLiteral("CREATE TRIGGER refuse_past_100 BEFORE INSERT ON Tab_WE WHEN NEW.Alfa > 100 "
                                "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")});
    Window w(folder);
    w.selectDataSet();
    w.run(10, 3000, 90, 5);
    QVERIFY(w.fx.messages->messages.isEmpty());
    const QList<StoredRow> before = storedRows(folder, *w.fx.window);
    QCOMPARE(before.size(), 19);
    const QStringList labelsBefore = w.labelTexts();
    const VelocityCalcState stateBefore = w.fx.window->session().velocityState;

    w.run(20, 1000, 180, 5);

    QCOMPARE(w.fx.messages->messages.size(), 1);
    QCOMPARE(w.fx.messages->messages.first().type, MessageService::Type::Error);
    QVERIFY2(w.fx.messages->messages.first().text.contains(QLatin1String("database or disk is full")),
             qPrintable(w.fx.messages->messages.first().text));
    // The earlier run's rows, whole, in the file and in the window; the state is that run's too.
    const QList<StoredRow> after = storedRows(folder, *w.fx.window);
    QCOMPARE(after.size(), before.size());
    for (int j = 0; j < after.size(); ++j) {
        QCOMPARE(after[j].w, before[j].w);
        QCOMPARE(after[j].e, before[j].e);
    }
    QVERIFY(!w.fx.window->data().connection().inTransaction());
    QCOMPARE(w.fx.window->data().velocityTable().RecordCount(), 19);
    QCOMPARE(named<TDBGrid>(w.tab, "DBGrid2")->recordModel()->rowCount(), 19);
    QCOMPARE(named<QLineSeries>(w.tab, "SeriesГрафикW")->count(), 19);
    QCOMPARE(w.labelTexts(), labelsBefore);
    QCOMPARE(w.fx.window->session().velocityState.W1, stateBefore.W1);
    QCOMPARE(w.fx.window->session().velocityState.UDivisor, stateBefore.UDivisor);

    // The next run that the file accepts goes through.
    w.fx.messages->clear();
    w.run(20, 1000, 100, 5);
    QVERIFY(w.fx.messages->messages.isEmpty());
    QCOMPARE(storedRows(folder, *w.fx.window).size(), 21);
}

void TestVelocity::markerSwitch()
{
    RuntimeFolder folder;
    Window w(folder);
    w.selectDataSet();
    w.run(10, 3000, 180, 5);

    TabVelocity* tab = w.tab;
    const QList<QLineSeries*> series{named<QLineSeries>(tab, "SeriesГрафикW"),
                                     named<QLineSeries>(tab, "SeriesГрафикAlfa2"),
                                     named<QLineSeries>(tab, "SeriesГрафикE")};
    const QList<ValueMarks*> marks{named<ValueMarks>(tab, "marksW"), named<ValueMarks>(tab, "marksAlfa2"),
                                   named<ValueMarks>(tab, "marksE")};
    auto expectShown = [&](bool shown) {
        for (int i = 0; i < series.size(); ++i) {
            QCOMPARE(series[i]->pointsVisible(), shown);
            QCOMPARE(marks[i]->isVisible(), shown);
            QCOMPARE(marks[i]->texts().size(), shown ? 37 : 0);
        }
    };
    QVERIFY(!named<QCheckBox>(tab, "ВклВыклТочки")->isChecked());
    expectShown(false);

    named<QCheckBox>(tab, "ВклВыклТочки")->click();
    expectShown(true);
    // The marks write the values in the user's locale.
    QCOMPARE(named<ValueMarks>(tab, "marksW")->texts().first(), QStringLiteral("319,00568"));

    // A new run keeps the switch's setting.
    w.run(10, 3000, 180, 5);
    expectShown(true);

    named<QCheckBox>(tab, "ВклВыклТочки")->click();
    expectShown(false);
}

QTEST_MAIN(TestVelocity)
#include "tst_velocity.moc"
