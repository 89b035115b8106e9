// Driven shaft's angle, velocity and acceleration over the driving angle.
// Reference values come from tests/ref/velocity_ref.py, an independent Python model of the run
// (math for the joint, the decimal module for the table's rounding); the case is named in each row.
// Stored values carry 2, 4 or 5 decimals, so two correct runs agree far below kTol; any difference in
// a rounded value would be at least 1e-5.

#include <QtTest>

#include <cmath>
#include <numbers>

#include "angularvelocity.h"
#include "support/near.h"

Q_DECLARE_METATYPE(AngularVelocityInput)

namespace {

constexpr double kTol = 1e-9;
constexpr double kDeg = std::numbers::pi / 180;

AngularVelocityInput run(double beta1, double n, int end, int step, double previousUDivisor = 0)
{
    AngularVelocityInput in;
    in.beta1Deg = beta1;
    in.nPerMin = n;
    in.endAngleDeg = end;
    in.stepDeg = step;
    in.previousUDivisor = previousUDivisor;
    return in;
}

} // namespace

class TestVelocity : public QObject {
    Q_OBJECT

private slots:
    void drivenVelocity_data();
    void drivenVelocity();
    void rows_data();
    void rows();
    void summary_data();
    void summary();
    void straightJoint();
    void noStepPass();
    void standingShaft();
};

void TestVelocity::drivenVelocity_data()
{
    QTest::addColumn<double>("beta1Deg");
    QTest::addColumn<double>("alfaDeg");

    QTest::newRow("joint 10°, yoke at 0°") << 10.0 << 0.0;
    QTest::newRow("joint 10°, yoke at 45°") << 10.0 << 45.0;
    QTest::newRow("joint 10°, yoke at 90°") << 10.0 << 90.0;
    QTest::newRow("joint 30°, yoke at 120°") << 30.0 << 120.0;
    QTest::newRow("straight joint") << 0.0 << 33.0;
}

// Against the joint relation in its other form, W1·cosB / (1 − sin²B·cos²α).
void TestVelocity::drivenVelocity()
{
    QFETCH(double, beta1Deg);
    QFETCH(double, alfaDeg);
    const double W1 = 314.1592653589793;
    const double B = beta1Deg * kDeg;
    const double alfa = alfaDeg * kDeg;
    const double expected = W1 * std::cos(B) / (1 - std::pow(std::sin(B) * std::cos(alfa), 2));
    QCOMPARE_NEAR(DrivenVelocity(W1, B, alfa), expected, 1e-9);
}

void TestVelocity::rows_data()
{
    QTest::addColumn<AngularVelocityInput>("in");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("Alfa");
    QTest::addColumn<double>("Alfa2");
    QTest::addColumn<double>("W");
    QTest::addColumn<double>("E");

    // velocity_ref.py 10 3000 180 5
    const AngularVelocityInput base = run(10, 3000, 180, 5);
    QTest::newRow("10°/3000: row 0, W1/cosB") << base << 0 << 0.0 << 0.0 << 319.00568 << 0.0;
    QTest::newRow("10°/3000: 5°") << base << 1 << 5.0 << 5.0767 << 318.93036 << -271.152;
    QTest::newRow("10°/3000: 45°, deepest E") << base << 9 << 45.0 << 45.4385 << 314.12246 << -3013.92;
    QTest::newRow("10°/3000: 90°, W1·cosB") << base << 18 << 90.0 << 90.0 << 309.38648 << -255.168;
    QTest::newRow("10°/3000: 95°, driven angle turns over")
        << base << 19 << 95.0 << -85.0756 << 309.45736 << 255.168;
    QTest::newRow("10°/3000: 140°, highest E") << base << 28 << 140.0 << -40.4325 << 314.95966 << 3013.92;
    QTest::newRow("10°/3000: 175°") << base << 35 << 175.0 << -5.0767 << 318.93036 << 804.492;
    QTest::newRow("10°/3000: 180°") << base << 36 << 180.0 << 0.0 << 319.00568 << 271.152;
    // velocity_ref.py 10 3000 360 1
    const AngularVelocityInput full = run(10, 3000, 360, 1);
    QTest::newRow("10°/3000 by 1°: 271°") << full << 271 << 271.0 << -89.0152 << 309.38932 << 51.12;
    QTest::newRow("10°/3000 by 1°: 360°") << full << 360 << 360.0 << 0.0 << 319.00568 << 54.36;
    // velocity_ref.py 17.3 1234.5 360 7
    const AngularVelocityInput odd = run(17.3, 1234.5, 360, 7);
    QTest::newRow("17.3°/1234.5: 7°") << odd << 1 << 7.0 << 7.3282 << 135.20721 << -206.13681;
    QTest::newRow("17.3°/1234.5: 91°") << odd << 13 << 91.0 << -89.0452 << 123.4315 << -122.79748;
    QTest::newRow("17.3°/1234.5: 182°") << odd << 26 << 182.0 << 2.0947 << 135.38602 << 88.57714;
    QTest::newRow("17.3°/1234.5: 357°, last row") << odd << 51 << 357.0 << -3.1419 << 135.36605 << 379.83096;
}

void TestVelocity::rows()
{
    QFETCH(AngularVelocityInput, in);
    QFETCH(int, index);
    QFETCH(double, Alfa);
    QFETCH(double, Alfa2);
    QFETCH(double, W);
    QFETCH(double, E);
    const AngularVelocityResult r = CalcAngularVelocity(in);
    QVERIFY(index < int(r.rows.size()));
    const VelocityRow& row = r.rows[index];
    QCOMPARE_NEAR(row.Alfa, Alfa, kTol);
    QCOMPARE_NEAR(row.Alfa2, Alfa2, kTol);
    QCOMPARE_NEAR(row.W, W, kTol);
    QCOMPARE_NEAR(row.E, E, kTol);
}

void TestVelocity::summary_data()
{
    QTest::addColumn<AngularVelocityInput>("in");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<double>("Wmax");
    QTest::addColumn<double>("Wmin");
    QTest::addColumn<double>("Emax");
    QTest::addColumn<double>("Emin");
    QTest::addColumn<double>("UDivisor");
    QTest::addColumn<double>("U");
    QTest::addColumn<double>("fullCycle");
    QTest::addColumn<double>("stepTime");

    // All from velocity_ref.py with the same arguments.
    QTest::newRow("10°/3000, 0..180 by 5")
        << run(10, 3000, 180, 5) << 37 << 319.00568 << 309.38648 << 3013.92 << -3013.92 << 318.93036
        << 0.03016081629857997 << 6027.84 << 1.0 / 3600;
    QTest::newRow("10°/3000, 0..360 by 1")
        << run(10, 3000, 360, 1) << 361 << 319.00568 << 309.38648 << 3022.2 << -3022.2 << 319.00266
        << 0.030153980534206135 << 6044.4 << 1.0 / 18000;
    QTest::newRow("17.3°/1234.5, 0..360 by 7")
        << run(17.3, 1234.5, 360, 7) << 52 << 135.40202 << 123.4315 << 1546.61334 << -1543.96799 << 135.00709
        << 0.08866586191880732 << 3090.58133 << 0.0009450519778587823;
    // The end angle is reached only on a whole step: 7 by 5 gives rows 0 and 5, and U divides by row 0.
    QTest::newRow("10°/3000, end 7 by 5")
        << run(10, 3000, 7, 5) << 2 << 319.00568 << 318.93036 << 0.0 << -271.152 << 319.00568
        << 0.00023610864859828365 << 271.152 << 1.0 / 3600;
}

void TestVelocity::summary()
{
    QFETCH(AngularVelocityInput, in);
    QFETCH(int, rowCount);
    QFETCH(double, Wmax);
    QFETCH(double, Wmin);
    QFETCH(double, Emax);
    QFETCH(double, Emin);
    QFETCH(double, UDivisor);
    QFETCH(double, U);
    QFETCH(double, fullCycle);
    QFETCH(double, stepTime);
    const AngularVelocityResult r = CalcAngularVelocity(in);
    QCOMPARE(int(r.rows.size()), rowCount);
    for (int k = 0; k < rowCount; ++k) // whole steps from 0
        QCOMPARE_NEAR(r.rows[k].Alfa, double(k * in.stepDeg), kTol);
    QCOMPARE_NEAR(r.Wmax, Wmax, kTol);
    QCOMPARE_NEAR(r.Wmin, Wmin, kTol);
    QCOMPARE_NEAR(r.Emax, Emax, kTol);
    QCOMPARE_NEAR(r.Emin, Emin, kTol);
    QCOMPARE_NEAR(r.UDivisor, UDivisor, kTol);
    QCOMPARE_NEAR(r.U, U, 1e-12);
    QCOMPARE_NEAR(r.fullCycle, fullCycle, kTol);
    QCOMPARE_NEAR(r.stepTimeS, stepTime, 1e-15);
    QCOMPARE_NEAR(r.W1, in.nPerMin * std::numbers::pi / 30, 1e-12);
    QCOMPARE_NEAR(r.Betta1Rad, in.beta1Deg * kDeg, 1e-15);
}

// A straight joint passes the speed on unchanged: W = W1 rounded (314.15927), no acceleration, and the
// driven angle equals the driving one up to 90°, then runs 180° behind it.
void TestVelocity::straightJoint()
{
    const AngularVelocityResult r = CalcAngularVelocity(run(0, 3000, 180, 5));
    QCOMPARE(int(r.rows.size()), 37);
    for (const VelocityRow& row : r.rows) {
        QCOMPARE_NEAR(row.W, 314.15927, kTol);
        QCOMPARE(row.E, 0.0);
        const double expected = row.Alfa <= 90 ? row.Alfa : row.Alfa - 180;
        QCOMPARE_NEAR(row.Alfa2, expected, kTol, QStringLiteral("Alfa %1").arg(row.Alfa));
    }
    QCOMPARE(r.U, 0.0);
    QCOMPARE(r.fullCycle, 0.0);
}

// A zero step, or an end angle short of one step: only row 0, and U divides by the kept divisor.
void TestVelocity::noStepPass()
{
    for (const AngularVelocityInput& in : {run(10, 3000, 180, 0, 318.5), run(10, 3000, 3, 5, 318.5)}) {
        const AngularVelocityResult r = CalcAngularVelocity(in);
        QCOMPARE(int(r.rows.size()), 1);
        QCOMPARE_NEAR(r.rows[0].W, 319.00568, kTol);
        QCOMPARE(r.rows[0].E, 0.0);
        QCOMPARE(r.UDivisor, 318.5);
        QCOMPARE(r.Wmax, r.Wmin);
        QCOMPARE(r.Emax, 0.0);
        QCOMPARE(r.Emin, 0.0);
        QCOMPARE(r.U, 0.0);
    }
    // Nothing kept yet: the non-uniformity is undefined, not an error.
    QVERIFY(std::isnan(CalcAngularVelocity(run(10, 3000, 180, 0, 0)).U));
}

// n = 0: the shaft stands; one step takes forever, so every acceleration is 0 and U is 0/0.
void TestVelocity::standingShaft()
{
    const AngularVelocityResult r = CalcAngularVelocity(run(10, 0, 180, 5));
    QCOMPARE(r.W1, 0.0);
    QVERIFY(std::isinf(r.stepTimeS));
    QCOMPARE(int(r.rows.size()), 37);
    for (const VelocityRow& row : r.rows) {
        QCOMPARE(row.W, 0.0);
        QCOMPARE(row.E, 0.0);
    }
    QCOMPARE(r.UDivisor, 0.0);
    QVERIFY(std::isnan(r.U));
    QCOMPARE(r.fullCycle, 0.0);
}

QTEST_APPLESS_MAIN(TestVelocity)
#include "tst_calc_velocity.moc"
