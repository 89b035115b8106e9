// The angles tab through the main window: the joint angles and their checks, the permissible
// angle on the curve of Tab_ResUgol, the forces and moments, and what a refused or stopped run leaves.
//
// Reference values:
// - scheme 1 (Betv 5, AltsA 2, AltsG 1, AltoA 0.5, AltoG 0, Ltopmax 30, Ltopmin 10, Lcard 1000): evaluated
//   with /usr/bin/python3 (math.atan/tan/sqrt): Btop 1.1457628, B1h 0.6457628, B2h 1.1457628,
//   Bres1 3.0684666, Bres2 4.1598393, BettaE 2.8086964;
// - the curve (1000, 10), (2000, 8), (3000, 6), (4000, 4.5): the crossing at n - 1 read off the straight
//   segment by hand (2500 -> 7, 1999 -> 8 + 1 x 2 / 1000 = 8.002; 2000 lies on a curve point, which the
//   strict crossing test does not count);
// - forces of the drive M1 1000, W 0.05, MU 0.1, L 1, a 0.1, b 0.2, e 0.1, f 0.15, Betta 6/4: python3 as
//   above (M2max = 1000 / cos 6° = 1005.5082796, Fa = 2 / 0.05 x M2max x 0.1 = 4022.0331183).

#include <QtTest>

#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <cmath>

#include "UnitGlavn.h"
#include "chartbinding.h"
#include "dataaccess.h"
#include "dbcontrols.h"
#include "namedchild.h"
#include "numericedit.h"
#include "recordset.h"
#include "recordsetmodel.h"
#include "support/near.h"
#include "tab3d.h"
#include "tabangles.h"
#include "tabinput.h"
#include "testsupport.h"

namespace {

// The references are written to seven decimals, so this tolerance leaves room for their rounding
// yet is far tighter than the two decimals shown in the labels.
constexpr double kAngleTol = 1e-5; // degrees
constexpr double kForceTol = 1e-4; // N, N·m

const QString kNoCrossing = QStringLiteral("Точки пересечения не обнаружены");
// Expected captions are built as this prefix plus the verdict, so its trailing space counts: the
// prefix and "7,00 град > 03,07 ОК" must join with exactly one space after the equals sign.
const QString kCrossingCaption = QStringLiteral("Допуск-й пространственный угол (точ. пересеч-я графиков)= ");
// The caption for a length within limits. Out of range, the expected text is this string with "<
// 460мм" or "> 1450мм" appended.
const QString kLengthDesign = QStringLiteral("Длина вала по шарнирам(треб Zandr)");

// Inputs of the measured scheme, with the reference installation as defaults, so a test changes
// only the field it is about. The defaults lead to vertical components 5 - 2 = 3 and 5 - 1 = 4,
// and to horizontal ones taken from atan((30 - 10) / 1000) = 1.1457628°: less 0.5 for joint 1,
// less 0 for joint 2.
struct Measured {
    double betv = 5, altsA = 2, altsG = 1, altoA = 0.5, altoG = 0, ltopMax = 30, ltopMin = 10, lcard = 1000;
};

/// A runtime folder whose curve is the four-point table of the references, and the window over it,
/// connected, with a data set chosen and inputs that pass every check.
struct AnglesWindow {
    // Declared before the fixture on purpose: members are destroyed in reverse order, so the
    // window goes first and the folder it was built over goes last.
    RuntimeFolder folder;
    std::unique_ptr<WindowFixture> fx;
    // This pointer and the three page pointers below are borrowed from the window held by fx. They
    // are set in the constructor and must not be deleted or used after fx is gone.
    TFormGlavn* w = nullptr;
    TabVvod* in = nullptr;
    TabAngles* tab = nullptr;
    Tab3D* scene = nullptr;

    // The curve text is pasted straight after VALUES, so it must be a comma-separated list of "(n,
    // Betta)" tuples in SQL syntax. NULL is allowed in a tuple, which is how the empty-cell test
    // gets its row. Passing false for the first argument leaves the window connected but without a
    // data set.
    explicit AnglesWindow(bool chooseDataSet = true, const QString& curve = QStringLiteral(
                                                         "(1000, 10), (2000, 8), (3000, 6), (4000, 4.5)"))
    {
        // The table is emptied and refilled before the window is created, so the chart and grid
        // start from the test's curve. Without the DELETE, rows already in the folder's table
        // would add segments and change the crossings.
        folder.exec({QStringLiteral("DELETE FROM Tab_ResUgol"),
                     QStringLiteral("INSERT INTO Tab_ResUgol (n, Betta) VALUES ") + curve});
        fx = std::make_unique<WindowFixture>(folder);
        w = fx->window.get();
        in = w->page<TabVvod>();
        tab = w->page<TabAngles>();
        scene = w->page<Tab3D>();
        fx->connectOrAbort();
        // The inputs below are the test's own: choosing the set must not load the stored values.
        if (chooseDataSet)
            fx->chooseDataSet(0, SetValues::Keep);
        // Starting point for the entered scheme, chosen so that no check objects: the difference
        // is sqrt(|3.07² - 2²|) = 2.33, below the limit of 3; joint 1 is above 1 degree; 1000 lies
        // within 460 to 1450; and the permissible angle for 2501 is 7, above 3.07.
        named<TRadioGroup>(in, "ВыборВарРасч")->setItemIndex(0);
        named<TbsSkinNumericEdit>(in, "NE_Betta1_Вар1")->setValue(3.07);
        named<TbsSkinNumericEdit>(in, "NE_Betta2_Вар1")->setValue(2);
        named<TbsSkinNumericEdit>(in, "NE_Ls_Вар1")->setValue(1000);
        // The run draws its line at this value less one, so 2501 means a line at 2500.
        named<TbsSkinNumericEdit>(in, "NE_nMax")->setValue(2501);
        named<TbsSkinNumericEdit>(in, "NE_M1")->setValue(1000);
        named<TbsSkinNumericEdit>(in, "NE_W")->setValue(0.05);
        named<TbsSkinNumericEdit>(in, "NE_MU")->setValue(0.1);
        named<TbsSkinNumericEdit>(in, "NE_L")->setValue(1);
        named<TbsSkinNumericEdit>(in, "NE_a")->setValue(0.1);
        named<TbsSkinNumericEdit>(in, "NE_b")->setValue(0.2);
        named<TbsSkinNumericEdit>(in, "NE_e")->setValue(0.1);
        named<TbsSkinNumericEdit>(in, "NE_f")->setValue(0.15);
    }

    // Switches to the measured scheme and fills its inputs. The length across which the offsets
    // are taken goes to NE_Ls_Вар2; NE_Ls_Вар1, set by the constructor, is left alone. A completed
    // run in this scheme overwrites the two entered-angle fields with the computed angles.
    void setMeasured(const Measured& m)
    {
        named<TRadioGroup>(in, "ВыборВарРасч")->setItemIndex(1);
        named<TbsSkinNumericEdit>(in, "NE_Betv_Вар2")->setValue(m.betv);
        named<TbsSkinNumericEdit>(in, "NE_AltsA_Вар1")->setValue(m.altsA);
        named<TbsSkinNumericEdit>(in, "NE_AltsG_Вар1")->setValue(m.altsG);
        named<TbsSkinNumericEdit>(in, "NE_AltoA_Вар1")->setValue(m.altoA);
        named<TbsSkinNumericEdit>(in, "NE_AltoG_Вар1")->setValue(m.altoG);
        named<TbsSkinNumericEdit>(in, "NE_Ltopmax_Вар1")->setValue(m.ltopMax);
        named<TbsSkinNumericEdit>(in, "NE_Ltopmin_Вар1")->setValue(m.ltopMin);
        named<TbsSkinNumericEdit>(in, "NE_Ls_Вар2")->setValue(m.lcard);
    }

    // Returns to entered angles. Both angles have to be given because an earlier measured run may
    // have replaced them; speed, length and drive inputs keep their current values.
    void setScheme0(double beta1, double beta2)
    {
        named<TRadioGroup>(in, "ВыборВарРасч")->setItemIndex(0);
        named<TbsSkinNumericEdit>(in, "NE_Betta1_Вар1")->setValue(beta1);
        named<TbsSkinNumericEdit>(in, "NE_Betta2_Вар1")->setValue(beta2);
    }

    // Clearing the messages first makes messages() describe the latest run only, which lets a test
    // run several times and still compare the whole list. The tests read the results directly
    // after the click, so they rely on the calculation finishing inside it.
    void run()
    {
        fx->messages->clear();
        named<QPushButton>(tab, "РасчитатьУгВар1")->click();
    }

    QStringList messages() const { return fx->messages->texts(); }
    // Marker from the speed axis up to the permissible angle: (n, 0) to (n, angle). Its
    // counterpart below runs from (0, angle) to (n, angle). Both are empty when there is no
    // crossing.
    QList<QPointF> vertical() const { return named<QLineSeries>(tab, "SeriesГрафикВеличУгла")->points(); }
    QList<QPointF> horizontal() const
    {
        return named<QLineSeries>(tab, "SeriesГрафикВеличУглаГориз")->points();
    }
};

/// Each point's two coordinates within `tol` (0: exact); the caller checks QTest::currentTestFailed().
void comparePoints(const QList<QPointF>& actual, const QList<QPointF>& expected, double tol)
{
    // A failed comparison returns from this helper only, not from the test that called it.
    // Checking the sizes first keeps the loop from indexing past the end of the expected list.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QCOMPARE_NEAR(actual[i].x(), expected[i].x(), tol, QStringLiteral("point %1").arg(i));
        QCOMPARE_NEAR(actual[i].y(), expected[i].y(), tol, QStringLiteral("point %1").arg(i));
    }
}

} // namespace

// Lets QTest store Measured in a data column and fetch it back. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace, and ahead of the
// functions that use the type.
Q_DECLARE_METATYPE(Measured)

class TestAngles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestEnvironment(); }

    void layout_data();
    void layout();
    void refusedWithoutDataSet();
    void lcardZeroStopsAfterResets();
    void measuredScheme();
    void signsDoNotMatter_data();
    void signsDoNotMatter();
    void angleDifference_data();
    void angleDifference();
    void shaftLength_data();
    void shaftLength();
    void minimumAngle_data();
    void minimumAngle();
    void enteredSchemeKeepsMeasuredState();
    void permissibleAngle_data();
    void permissibleAngle();
    void noCrossing();
    void emptyCellReadsAsZero();
    void curveReadError_data();
    void curveReadError();
    void gridEditMovesCurve();
    void forces();
    void zeroSplineDiameter();
};

void TestAngles::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Positions within the result panel (or their group / tab page), from the form's layout.
    QTest::newRow("panel") << "ПанельГрафиков" << QRect(0, 0, 1224, 661);
    QTest::newRow("chart") << "DBГрафик" << QRect(6, 68, 457, 318);
    QTest::newRow("grid") << "GridInerUskor" << QRect(6, 382, 224, 176);
    QTest::newRow("navigator") << "NavigatorMaxРезУгол" << QRect(6, 560, 224, 25);
    QTest::newRow("coefficient") << "NE_BettaE" << QRect(230, 6, 53, 23);
    QTest::newRow("forces group") << "ОсевСилКППмост" << QRect(748, 8, 470, 333);
    QTest::newRow("M2 max") << "NE_M2_max" << QRect(355, 28, 52, 23);
    QTest::newRow("Fa") << "NE_Fa" << QRect(357, 55, 62, 23);
    QTest::newRow("scheme tabs") << "ЗакладкиРадСилСхема" << QRect(680, 344, 538, 299);
}

// Checks the form as built, before any connection or run. Widgets are looked up as plain QWidget
// because the rows name controls of different classes. isVisibleTo(tab) asks whether the panel
// would show if the tab did, so the answer does not depend on the window being on screen.
void TestAngles::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    RuntimeFolder folder(false);
    WindowFixture fx(folder);
    TabAngles* tab = fx.window->page<TabAngles>();
    auto* widget = tab->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(!named<QWidget>(tab, "ПанельГрафиков")->isVisibleTo(tab));
    QCOMPARE(named<QPushButton>(tab, "РасчитатьУгВар1")->height(), 32);
    QCOMPARE(named<QTabWidget>(tab, "ЗакладкиРадСилСхема")
                 ->tabText(named<QTabWidget>(tab, "ЗакладкиРадСилСхема")->currentIndex()),
             QStringLiteral("Схема Z-Z"));
}

// A refusal has to come before the resets. The test plants a chart point and starts a timer, then
// expects both untouched. nLine stays 0 although the speed field would give 2500, and the scene
// label keeps "W1=", where a run that got as far as the resets would have written "W1=0".
void TestAngles::refusedWithoutDataSet()
{
    AnglesWindow a(false);
    named<QLineSeries>(a.tab, "SeriesГрафикВеличУгла")->append(100, 5);
    named<QTimer>(a.scene, "Timer3D")->start();
    a.run();
    QCOMPARE(a.messages(),
             QStringList{QStringLiteral("Вы не ввели исход. данные n,W и прочее на предыдущей вкладке.")});
    QCOMPARE(a.vertical().size(), 1);
    QVERIFY(named<QTimer>(a.scene, "Timer3D")->isActive());
    QCOMPARE(a.w->session().anglesState.nLine, 0.0);
    QCOMPARE(named<QLabel>(a.scene, "W13D")->text(), QStringLiteral("W1="));
    QVERIFY(!named<QWidget>(a.tab, "ПанельГрафиков")->isVisibleTo(a.tab));
}

// Pins down the order inside a run: markers cleared, timers stopped, speed label reset and nLine
// stored, then the vertical components saved, and only then the length check that stops it. Moving
// the check earlier or later would break one of the two groups of assertions below.
void TestAngles::lcardZeroStopsAfterResets()
{
    AnglesWindow a;
    Measured m;
    m.lcard = 0;
    a.setMeasured(m);
    named<QLineSeries>(a.tab, "SeriesГрафикВеличУгла")->append(100, 5);
    named<QLineSeries>(a.tab, "SeriesГрафикВеличУглаГориз")->append(0, 5);
    named<QTimer>(a.scene, "Timer3D")->start();
    named<QTimer>(a.scene, "Timer3Dрасчёт")->start();
    a.run();

    QCOMPARE(a.messages(), QStringList{QStringLiteral("Lcard =0")});
    QVERIFY(a.vertical().isEmpty());
    QVERIFY(a.horizontal().isEmpty());
    QVERIFY(!named<QTimer>(a.scene, "Timer3D")->isActive());
    QVERIFY(!named<QTimer>(a.scene, "Timer3Dрасчёт")->isActive());
    QCOMPARE(named<QLabel>(a.scene, "W13D")->text(), QStringLiteral("W1=0"));
    QCOMPARE(a.w->session().anglesState.nLine, 2500.0);
    // The vertical components are known before the check; the rest is not written.
    QCOMPARE(a.w->session().anglesState.B1v, 3.0);
    QCOMPARE(a.w->session().anglesState.B2v, 4.0);
    QCOMPARE(a.w->session().anglesState.Bres1, 0.0);
    // The labels still carry their design captions although B1v and B2v are already in the session
    // state: the state is filled before the check, the labels only after it.
    QCOMPARE(named<QLabel>(a.tab, "Bv1")->text(), QStringLiteral("B1v="));
    QCOMPARE(named<QLabel>(a.tab, "SolidAngleBa")->text(), QStringLiteral("Solid angle Ba="));
    QCOMPARE(named<QLabel>(a.scene, "SolidAngleBa3D")->text(), QStringLiteral("Solid angle Ba="));
    QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_BettaE")->text(), QStringLiteral("0,00"));
    QVERIFY(!named<QLabel>(a.tab, "Вар1УгOKNO")->isVisibleTo(a.tab));
    QVERIFY(!named<QWidget>(a.tab, "ПанельГрафиков")->isVisibleTo(a.tab));
}

void TestAngles::measuredScheme()
{
    AnglesWindow a;
    a.setMeasured({});
    a.run();

    QVERIFY(a.messages().isEmpty());
    QCOMPARE(named<QLabel>(a.tab, "Bv1")->text(), QStringLiteral("B1v= 03,00 grad"));
    QCOMPARE(named<QLabel>(a.tab, "Bv2")->text(), QStringLiteral("B2v= 04,00 grad"));
    QCOMPARE(named<QLabel>(a.tab, "Bh1")->text(), QStringLiteral("B1h= 00,65 grad"));
    QCOMPARE(named<QLabel>(a.tab, "Bh2")->text(), QStringLiteral("B2h= 01,15 grad"));
    // This label changes its wording as well as its number: it starts as "Solid angle Ba=" and a
    // completed measured run rewrites it as "Bres1=". The integer part is padded to two digits and
    // the decimal separator is a comma.
    QCOMPARE(named<QLabel>(a.tab, "SolidAngleBa")->text(), QStringLiteral("Bres1= 03,07 grad"));
    QCOMPARE(named<QLabel>(a.tab, "SolidAngleBg")->text(), QStringLiteral("Bres2= 04,16 grad"));
    QCOMPARE(named<QLabel>(a.scene, "Bv13D")->text(), QStringLiteral("Bv1= 03,00 grad"));
    QCOMPARE(named<QLabel>(a.scene, "Bh13D")->text(), QStringLiteral("Bh1= 00,65 grad"));
    QCOMPARE(named<QLabel>(a.scene, "SolidAngleBa3D")->text(), QStringLiteral("Bres1= 03,07 grad"));
    QCOMPARE(named<QLabel>(a.scene, "W23D")->text(), QStringLiteral("W2=0"));
    QCOMPARE(named<QLabel>(a.scene, "ПроцентW1W2")->text(), QStringLiteral("% W1 от W2=0"));

    // The computed angles are written back into the fields of the entered scheme, and with full
    // precision: the value is compared to 1e-5, so a value rounded to 3.07 would fail.
    QCOMPARE_NEAR(named<TbsSkinNumericEdit>(a.in, "NE_Betta1_Вар1")->Value(), 3.0684666, kAngleTol);
    QCOMPARE_NEAR(named<TbsSkinNumericEdit>(a.in, "NE_Betta2_Вар1")->Value(), 4.1598393, kAngleTol);
    // Follows from the two angles above: sqrt(|3.0684666² - 4.1598393²|) = 2.8086964, which is
    // within 3 and so gives the "OK" checked next.
    QCOMPARE_NEAR(named<TbsSkinNumericEdit>(a.tab, "NE_BettaE")->Value(), 2.8086964, kAngleTol);
    QVERIFY(named<QLabel>(a.tab, "Вар1УгOKNO")->isVisibleTo(a.tab));
    QCOMPARE(named<QLabel>(a.tab, "Вар1УгOKNO")->text(), QStringLiteral("OK"));

    const AnglesCalcState& s = a.w->session().anglesState;
    QCOMPARE(s.B1v, 3.0);
    QCOMPARE(s.B2v, 4.0);
    QCOMPARE_NEAR(s.B1h, 0.6457628, kAngleTol);
    QCOMPARE_NEAR(s.B2h, 1.1457628, kAngleTol);
    QCOMPARE_NEAR(s.Bres1, 3.0684666, kAngleTol);
    QCOMPARE_NEAR(s.Bres2, 4.1598393, kAngleTol);
    QVERIFY(named<QWidget>(a.tab, "ПанельГрафиков")->isVisibleTo(a.tab));
}

// Every row departs from the reference in one respect and expects the same components, since the
// magnitudes of the inclinations and of the offset difference are what count.
void TestAngles::signsDoNotMatter_data()
{
    QTest::addColumn<Measured>("m");
    Measured m;
    QTest::newRow("reference") << m;
    Measured betv = m;
    betv.betv = -5;
    QTest::newRow("negative Betv") << betv;
    Measured alts = m;
    alts.altsA = -2;
    alts.altsG = -1;
    QTest::newRow("negative Alts") << alts;
    Measured alto = m;
    alto.altoA = -0.5;
    QTest::newRow("negative AltoA") << alto;
    Measured swapped = m;
    // The offsets enter through the size of their difference: 10 - 30 has the same magnitude as 30
    // - 10, so the angle is still atan(20 / 1000).
    std::swap(swapped.ltopMax, swapped.ltopMin);
    QTest::newRow("Ltopmax and Ltopmin swapped") << swapped;
}

void TestAngles::signsDoNotMatter()
{
    QFETCH(Measured, m);
    AnglesWindow a;
    a.setMeasured(m);
    a.run();
    const AnglesCalcState& s = a.w->session().anglesState;
    QCOMPARE(s.B1v, 3.0);
    QCOMPARE(s.B2v, 4.0);
    QCOMPARE_NEAR(s.B1h, 0.6457628, kAngleTol);
    QCOMPARE_NEAR(s.B2h, 1.1457628, kAngleTol);
    QCOMPARE(named<QLabel>(a.tab, "SolidAngleBg")->text(), QStringLiteral("Bres2= 04,16 grad"));
}

void TestAngles::angleDifference_data()
{
    QTest::addColumn<double>("beta1");
    QTest::addColumn<double>("beta2");
    QTest::addColumn<double>("betaE");
    QTest::addColumn<QString>("verdict");
    // sqrt(|25 - 16|) = 3 exactly: the limit itself passes; sqrt(|9 - 25|) = 4.
    QTest::newRow("exactly 3") << 5.0 << 4.0 << 3.0 << "OK";
    QTest::newRow("joints swapped, 4") << 3.0 << 5.0 << 4.0 << "NO OK";
}

void TestAngles::angleDifference()
{
    QFETCH(double, beta1);
    QFETCH(double, beta2);
    QFETCH(double, betaE);
    QFETCH(QString, verdict);
    AnglesWindow a;
    a.setScheme0(beta1, beta2);
    a.run();
    QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_BettaE")->Value(), betaE);
    QCOMPARE(named<QLabel>(a.tab, "Вар1УгOKNO")->text(), verdict);
}

// Both limits belong to the allowed range, hence the pairs 459.9 / 460 and 1450 / 1450.1. The rows
// with an earlier length check that the caption is rebuilt from its base text on each run;
// otherwise an old suffix would survive a correct length or be followed by a second one.
void TestAngles::shaftLength_data()
{
    QTest::addColumn<double>("earlierLs"); // 0: no earlier run
    QTest::addColumn<double>("ls");
    QTest::addColumn<QString>("caption");
    const QString below = kLengthDesign + QStringLiteral("< 460мм");
    const QString above = kLengthDesign + QStringLiteral("> 1450мм");
    QTest::newRow("459,9") << 0.0 << 459.9 << below;
    QTest::newRow("460") << 0.0 << 460.0 << kLengthDesign;
    QTest::newRow("1450") << 0.0 << 1450.0 << kLengthDesign;
    QTest::newRow("1450,1") << 0.0 << 1450.1 << above;
    QTest::newRow("460 after 459,9 restores the caption") << 459.9 << 460.0 << kLengthDesign;
    QTest::newRow("1450 after 1450,1 restores the caption") << 1450.1 << 1450.0 << kLengthDesign;
    QTest::newRow("459,9 after 1450,1") << 1450.1 << 459.9 << below;
}

void TestAngles::shaftLength()
{
    QFETCH(double, earlierLs);
    QFETCH(double, ls);
    QFETCH(QString, caption);
    AnglesWindow a;
    if (earlierLs > 0) {
        named<TbsSkinNumericEdit>(a.in, "NE_Ls_Вар1")->setValue(earlierLs);
        a.run();
    }
    named<TbsSkinNumericEdit>(a.in, "NE_Ls_Вар1")->setValue(ls);
    a.run();
    QCOMPARE(named<QLabel>(a.tab, "ДлинВалШар")->text(), caption);
    // A length out of range shows up only in the caption; it neither raises a message nor counts
    // as a refusal.
    QVERIFY(a.messages().isEmpty());
}

// The limit applies to joint 1 alone and includes 1 itself. Joint 2 at 0.5 does not spoil the
// first row, and joint 2 at 3 does not rescue the last.
void TestAngles::minimumAngle_data()
{
    QTest::addColumn<double>("beta1");
    QTest::addColumn<double>("beta2");
    QTest::addColumn<QString>("caption");
    // "ОК" in these two captions is Cyrillic.
    QTest::newRow("exactly 1") << 1.0 << 0.5 << "Min угол >= 1 ОК.";
    QTest::newRow("0,99") << 0.99 << 0.5 << "Min угол < 1 NO ОК.";
    QTest::newRow("0,99, joint 2 large") << 0.99 << 3.0 << "Min угол < 1 NO ОК.";
}

void TestAngles::minimumAngle()
{
    QFETCH(double, beta1);
    QFETCH(double, beta2);
    QFETCH(QString, caption);
    AnglesWindow a;
    a.setScheme0(beta1, beta2);
    a.run();
    QVERIFY(named<QLabel>(a.tab, "MinУг")->isVisibleTo(a.tab));
    QCOMPARE(named<QLabel>(a.tab, "MinУг")->text(), caption);
}

void TestAngles::enteredSchemeKeepsMeasuredState()
{
    AnglesWindow a;
    a.setMeasured({});
    a.run();
    // A copy, not a reference: the next run works on the same session object, and a reference
    // would compare the state with itself.
    const AnglesCalcState measured = a.w->session().anglesState;

    a.setScheme0(6, 4);
    // Moves the line to 3000 so that nLine visibly changes while the components do not. 3000 is
    // also a curve point, so this run finds no crossing, which has no bearing on what is compared
    // here.
    named<TbsSkinNumericEdit>(a.in, "NE_nMax")->setValue(3001);
    a.run();
    const AnglesCalcState& s = a.w->session().anglesState;
    QCOMPARE(s.nLine, 3000.0);
    QCOMPARE(s.B1v, measured.B1v);
    QCOMPARE(s.B2v, measured.B2v);
    QCOMPARE(s.B1h, measured.B1h);
    QCOMPARE(s.B2h, measured.B2h);
    QCOMPARE(s.Bres1, measured.Bres1);
    QCOMPARE(s.Bres2, measured.Bres2);
    QCOMPARE(named<QLabel>(a.tab, "Bv1")->text(), QStringLiteral("B1v= 03,00 grad"));
    QCOMPARE(named<QLabel>(a.tab, "SolidAngleBg")->text(), QStringLiteral("Bres2= 04,16 grad"));
    QCOMPARE(named<QLabel>(a.scene, "Bv13D")->text(), QStringLiteral("Bv1= 03,00 grad"));
    // The one angle label here that follows the entered scheme: it shows joint 1's entered 6
    // degrees, while the component labels around it still hold the measured run's values.
    QCOMPARE(named<QLabel>(a.scene, "SolidAngleBa3D")->text(), QStringLiteral("Bres1= 06,00 grad"));
}

void TestAngles::permissibleAngle_data()
{
    QTest::addColumn<double>("nMax");
    QTest::addColumn<double>("beta1");
    QTest::addColumn<double>("betaDop");
    QTest::addColumn<QString>("caption");
    // The permissible angle comes first: " > " says it exceeds joint 1's angle. "ОК" is Cyrillic.
    QTest::newRow("2501, within") << 2501.0 << 3.07 << 7.0 << kCrossingCaption + "7,00 град > 03,07 ОК";
    QTest::newRow("2501, beyond") << 2501.0 << 8.5 << 7.0 << kCrossingCaption + "7,00 град < 08,50 NO ОК";
    // Equality counts as within, and the caption then still prints " > " between two equal
    // numbers.
    QTest::newRow("2501, equal") << 2501.0 << 7.0 << 7.0 << kCrossingCaption + "7,00 град > 07,00 ОК";
    QTest::newRow("2000") << 2000.0 << 3.07 << 8.002 << kCrossingCaption + "8,00 град > 03,07 ОК";
}

void TestAngles::permissibleAngle()
{
    QFETCH(double, nMax);
    QFETCH(double, beta1);
    QFETCH(double, betaDop);
    QFETCH(QString, caption);
    AnglesWindow a;
    // Joint 2 is fixed at 1, so in the 8.5 row the angle difference is sqrt(8.5² - 1) = 8.44 and
    // fails its own check. The run still has to reach the permissible angle, because that verdict
    // does not stop it.
    a.setScheme0(beta1, 1);
    named<TbsSkinNumericEdit>(a.in, "NE_nMax")->setValue(nMax);
    a.run();

    QVERIFY(a.messages().isEmpty());
    QVERIFY(named<QLabel>(a.tab, "КоордТочПересеч")->isVisibleTo(a.tab));
    QCOMPARE(named<QLabel>(a.tab, "КоордТочПересеч")->text(), caption);
    const double n = nMax - 1;
    // The drawn marker ends at the crossing. It is not the line used in the calculation, which
    // reaches from 0 to 100 and is kept in the session as the two end points of lineN.
    comparePoints(a.vertical(), {{n, 0}, {n, betaDop}}, 1e-9);
    comparePoints(a.horizontal(), {{0, betaDop}, {n, betaDop}}, 1e-9);
    // comparePoints can fail without leaving this function, so the test has to stop itself here.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(a.w->session().permissible.curve.size(), 4);
    QCOMPARE(a.w->session().permissible.result.lineN.size(), 2);
    QCOMPARE(a.w->session().permissible.result.cross.size(), 1);
    // The table was walked to its end; the grid shows only speed and angle.
    RecordSet& table = a.w->data().permissibleCurve();
    QCOMPARE(table.RecNo(), table.RecordCount());
    QCOMPARE(named<TDBGrid>(a.tab, "GridInerUskor")->model()->columnCount(), 2);
    QVERIFY(named<QLabel>(a.tab, "MinУг")->isVisibleTo(a.tab));
}

void TestAngles::emptyCellReadsAsZero()
{
    // The empty angle of the 2000 row reads as 0 and stays in its place: the line at 1500 meets the
    // segment (1000, 10)-(2000, 0) half way, at 5 degrees.
    AnglesWindow a(true, QStringLiteral("(1000, 10), (2000, NULL), (3000, 6)"));
    named<TbsSkinNumericEdit>(a.in, "NE_nMax")->setValue(1501);
    a.run();
    QVERIFY(a.messages().isEmpty());
    QCOMPARE(named<QLabel>(a.tab, "КоордТочПересеч")->text(), kCrossingCaption + "5,00 град > 03,07 ОК");
    // The index matters as much as the value. Had the row been dropped, the line at 1500 would
    // have met a segment (1000, 10)-(3000, 6) at 9 degrees instead of 5.
    QCOMPARE(a.w->session().permissible.curve.at(1).Y, 0.0);
}

void TestAngles::noCrossing()
{
    AnglesWindow a;
    // Without this first run the empty series checked below would prove nothing, as they would
    // never have been filled.
    a.run(); // 2501: a crossing, its caption and markers
    QVERIFY(!a.vertical().isEmpty());

    // 2000 lies on a curve point: neither neighbouring segment crosses strictly.
    named<TbsSkinNumericEdit>(a.in, "NE_nMax")->setValue(2001);
    // The thousands separator is a no-break space, U+00A0. An ordinary space looks the same but
    // would make the comparison fail.
    const QString caption = QStringLiteral("Допуск-й пространственный угол при n = 2") + QChar(0x00A0)
                            + QStringLiteral("000,00 min-1 не найден");
    // The second pass starts from markers that are already empty and must behave the same, again
    // with exactly one message.
    for (int run = 1; run <= 2; ++run) {
        a.run();
        QCOMPARE(a.messages(), QStringList{kNoCrossing});
        QVERIFY(a.vertical().isEmpty());
        QVERIFY(a.horizontal().isEmpty());
        QCOMPARE(named<QLabel>(a.tab, "КоордТочПересеч")->text(), caption);
        QVERIFY(a.w->session().permissible.result.cross.empty());
        // The run goes on to the minimum angle and the forces.
        QVERIFY(named<QLabel>(a.tab, "MinУг")->isVisibleTo(a.tab));
        QVERIFY(named<TbsSkinNumericEdit>(a.tab, "NE_M2_max")->Value() > 0);
    }
}

void TestAngles::curveReadError_data()
{
    QTest::addColumn<QString>("sql"); // empty: the query is closed
    QTest::newRow("closed query") << QString();
    QTest::newRow("no Betta column") << QStringLiteral("SELECT ID, n FROM Tab_ResUgol ORDER BY n");
}

// Both rows make reading the curve fail, either because the query is closed or because a needed
// column is missing. Only the message's type and presence are checked, not its wording. The window
// is fresh, so the hidden labels and the zero moment show that this run did not get to them.
void TestAngles::curveReadError()
{
    QFETCH(QString, sql);
    AnglesWindow a;
    RecordSet& table = a.w->data().permissibleCurve();
    table.close();
    if (!sql.isEmpty()) {
        table.setSql(sql);
        table.open();
    }
    a.run();
    QCOMPARE(a.fx->messages->messages.size(), 1);
    QCOMPARE(a.fx->messages->messages[0].type, MessageService::Type::Error);
    QVERIFY(!a.messages()[0].isEmpty());
    // The run ends there: no verdict, no forces.
    QVERIFY(!named<QLabel>(a.tab, "КоордТочПересеч")->isVisibleTo(a.tab));
    QVERIFY(!named<QLabel>(a.tab, "MinУг")->isVisibleTo(a.tab));
    QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_M2_max")->Value(), 0.0);
}

void TestAngles::gridEditMovesCurve()
{
    AnglesWindow a;
    QLineSeries* curve = named<QLineSeries>(a.tab, "SeriesГрафикMaxРезУгла");
    comparePoints(curve->points(), {{1000, 10}, {2000, 8}, {3000, 6}, {4000, 4.5}}, 0);
    if (QTest::currentTestFailed())
        return;
    // The marks print the shortest form, "10" rather than "10,00", with a decimal comma.
    QCOMPARE(named<ValueMarks>(a.tab, "marksMaxРезУгла")->texts(), (QStringList{"10", "8", "6", "4,5"}));

    RecordSetModel* model = named<TDBGrid>(a.tab, "GridInerUskor")->recordModel();
    QVERIFY(model);
    // The column is found by its field name, so the test does not depend on column order; -1 means
    // it was not found, and is rejected before the index is used.
    int betaColumn = -1;
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->fieldOfColumn(c) == QStringLiteral("Betta"))
            betaColumn = c;
    QVERIFY(betaColumn >= 0);
    // Row 1 is the 2000 row. The series and its marks must follow the edit at once, before any
    // run, so they are checked directly afterwards.
    QVERIFY(model->setData(model->index(1, betaColumn), 9.5));
    QCOMPARE(curve->at(1), QPointF(2000, 9.5));
    QCOMPARE(named<ValueMarks>(a.tab, "marksMaxРезУгла")->texts().at(1), QStringLiteral("9,5"));

    // The next run reads the edited table: 2500 now lies between 9.5 and 6.
    a.run();
    // Halfway between 9.5 and 6 is 7.75. Only the start of the caption is compared, because the
    // verdict after it is covered by the permissible-angle test.
    QVERIFY(named<QLabel>(a.tab, "КоордТочПересеч")
                ->text()
                .startsWith(kCrossingCaption + QStringLiteral("7,75 град")));
}

void TestAngles::forces()
{
    AnglesWindow a;
    a.setScheme0(6, 4);
    a.run();
    struct Expected {
        TbsSkinNumericEdit* field;
        double value;
    };
    // tests/ref/forces_ref.py with the window's inputs (M1 1000, W 0.05, MU 0.1, L 1, a 0.1, b 0.2,
    // e 0.1, f 0.15, Betta1 6, Betta2 4): every field, so two swapped fields cannot pass.
    const Expected expected[] = {
        {named<TbsSkinNumericEdit>(a.tab, "NE_M2_max"), 1005.5082796},
        {named<TbsSkinNumericEdit>(a.tab, "NE_Fa"), 4022.0331183},
        {named<TbsSkinNumericEdit>(a.tab, "NE_A1z"), 69.9694354},
        {named<TbsSkinNumericEdit>(a.tab, "NE_B1z"), 104.9541531},
        {named<TbsSkinNumericEdit>(a.tab, "NE_F1z"), 23.3231451},
        {named<TbsSkinNumericEdit>(a.tab, "NE_E1z"), 58.3078629},
        {named<TbsSkinNumericEdit>(a.tab, "NE_A2B2z"), 1051.0423527},
        {named<TbsSkinNumericEdit>(a.tab, "NE_F2E2z"), 466.1787463},
        {named<TbsSkinNumericEdit>(a.tab, "NE_a1w"), 348.1444176},
        {named<TbsSkinNumericEdit>(a.tab, "NE_b1w"), 522.2166265},
        {named<TbsSkinNumericEdit>(a.tab, "NE_f1w"), 116.0481392},
        {named<TbsSkinNumericEdit>(a.tab, "NE_e1w"), 290.1203480},
        {named<TbsSkinNumericEdit>(a.tab, "NE_A2B2w"), 1051.0423527},
        {named<TbsSkinNumericEdit>(a.tab, "NE_F2E2w"), 466.1787463},
    };
    // Passing the object name makes a failure say which field is wrong, since all of them share
    // this one line.
    for (const Expected& e : expected)
        QCOMPARE_NEAR(e.field->Value(), e.value, kForceTol, e.field->objectName());
    // The field displays two decimals but its Value keeps the unrounded number, which is why the
    // table above can be compared to 1e-4.
    QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_M2_max")->text(), QStringLiteral("1005,51"));
    QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_A2B2w")->Value(),
             named<TbsSkinNumericEdit>(a.tab, "NE_A2B2z")->Value());
    QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_F2E2w")->Value(),
             named<TbsSkinNumericEdit>(a.tab, "NE_F2E2z")->Value());
}

// W is the divisor in Fa = 2 / W x M2max x MU, so zero gives an infinite force, shown as "INF".
// The run must still complete and the infinity must not spread: the sampled moment and radial
// forces have to stay finite.
void TestAngles::zeroSplineDiameter()
{
    AnglesWindow a;
    a.setScheme0(6, 4);
    named<TbsSkinNumericEdit>(a.in, "NE_W")->setValue(0);
    a.run();
    QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_Fa")->text(), QStringLiteral("INF"));
    for (TbsSkinNumericEdit* f :
         {named<TbsSkinNumericEdit>(a.tab, "NE_M2_max"), named<TbsSkinNumericEdit>(a.tab, "NE_A1z"),
          named<TbsSkinNumericEdit>(a.tab, "NE_F2E2z"), named<TbsSkinNumericEdit>(a.tab, "NE_e1w")})
        QVERIFY2(std::isfinite(f->Value()), qPrintable(f->objectName()));
}

// Supplies main() with a full application object, which the widgets need. The .moc include that
// follows is required because a class with Q_OBJECT is defined in this source file rather than in
// a header.
QTEST_MAIN(TestAngles)
#include "tst_angles.moc"
