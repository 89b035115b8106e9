// Driven torque, spline force and support reactions of both joint arrangements.
// Reference values: the same 14 relations evaluated with /usr/bin/python3 (math.cos/tan/sin) for the
// worked drive below, and by hand for the degenerate angles.

#include <QtTest>

#include <cmath>
#include <cstring>

#include "support/near.h"
#include "supportforces.h"

Q_DECLARE_METATYPE(SupportForcesInput)

namespace {

constexpr double kTol = 1e-4; // N and N·m; the references carry at least four decimals

// A drive of 1000 N·m through joints at 6° and 4°, bearings 0.1 m apart at A/B and 0.15 m at E/F.
SupportForcesInput workedDrive()
{
    SupportForcesInput in;
    in.M1 = 1000;
    in.splineDiameterM = 0.05;
    in.MU = 0.1;
    in.jointsM = 1.0;
    in.abM = 0.1;
    in.bJoint1M = 0.2;
    in.joint2EM = 0.1;
    in.efM = 0.15;
    in.beta1Deg = 6;
    in.beta2Deg = 4;
    return in;
}

bool sameBits(double x, double y)
{
    return std::memcmp(&x, &y, sizeof x) == 0;
}

} // namespace

class TestForces : public QObject {
    Q_OBJECT

private slots:
    void workedExample();
    void angleCases_data();
    void angleCases();
    void zeroDivisors();
};

void TestForces::workedExample()
{
    const SupportForcesResult r = CalcSupportForces(workedDrive());
    QCOMPARE_NEAR(r.M2max, 1005.5082796, kTol);
    QCOMPARE_NEAR(r.Fa, 4022.0331183, kTol);
    QCOMPARE_NEAR(r.A1z, 69.9694354, kTol);
    QCOMPARE_NEAR(r.B1z, 104.9541531, kTol);
    QCOMPARE_NEAR(r.F1z, 23.3231451, kTol);
    QCOMPARE_NEAR(r.E1z, 58.3078629, kTol);
    QCOMPARE_NEAR(r.A2B2z, 1051.0423527, kTol);
    QCOMPARE_NEAR(r.F2E2z, 466.1787463, kTol);
    QCOMPARE_NEAR(r.A1w, 348.1444176, kTol);
    QCOMPARE_NEAR(r.B1w, 522.2166265, kTol);
    QCOMPARE_NEAR(r.F1w, 116.0481392, kTol);
    QCOMPARE_NEAR(r.E1w, 290.1203480, kTol);
    // At 90° of the driving yoke both arrangements load the bearings alike: the very same values.
    QVERIFY(sameBits(r.A2B2w, r.A2B2z));
    QVERIFY(sameBits(r.F2E2w, r.F2E2z));
}

void TestForces::angleCases_data()
{
    QTest::addColumn<double>("beta1");
    QTest::addColumn<double>("beta2");
    QTest::addColumn<int>("zzSign"); // sign of A1, B1, F1, E1 in Z-Z: −1, 0, +1
    QTest::addColumn<int>("wwSign");

    QTest::newRow("equal angles cancel in Z-Z") << 5.0 << 5.0 << 0 << 1;
    QTest::newRow("joint 2 steeper") << 4.0 << 6.0 << -1 << 1;
    QTest::newRow("both straight") << 0.0 << 0.0 << 0 << 0;
}

void TestForces::angleCases()
{
    QFETCH(double, beta1);
    QFETCH(double, beta2);
    QFETCH(int, zzSign);
    QFETCH(int, wwSign);
    SupportForcesInput in = workedDrive();
    in.beta1Deg = beta1;
    in.beta2Deg = beta2;
    const SupportForcesResult r = CalcSupportForces(in);
    const auto sign = [](double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    for (const double v : {r.A1z, r.B1z, r.F1z, r.E1z})
        QCOMPARE(sign(v), zzSign);
    for (const double v : {r.A1w, r.B1w, r.F1w, r.E1w})
        QCOMPARE(sign(v), wwSign);
    if (beta1 == 0 && beta2 == 0) {
        // Straight shaft: no angle gain on the torque, Fa = 2 · 1000 · 0.1 / 0.05 = 4000.
        QCOMPARE(r.M2max, in.M1);
        QCOMPARE_NEAR(r.Fa, 4000, kTol);
        QCOMPARE(r.A2B2z, 0.0);
        QCOMPARE(r.F2E2z, 0.0);
    }
}

// A zero spline diameter or bearing distance spoils only the results that divide by it.
void TestForces::zeroDivisors()
{
    SupportForcesInput in = workedDrive();
    in.splineDiameterM = 0;
    SupportForcesResult r = CalcSupportForces(in);
    QVERIFY(!std::isfinite(r.Fa));
    QCOMPARE_NEAR(r.M2max, 1005.5082796, kTol);
    QCOMPARE_NEAR(r.A1z, 69.9694354, kTol);
    QCOMPARE_NEAR(r.E1w, 290.1203480, kTol);

    in = workedDrive();
    in.efM = 0;
    r = CalcSupportForces(in);
    for (const double v : {r.F1z, r.E1z, r.F2E2z, r.F1w, r.E1w, r.F2E2w})
        QVERIFY(!std::isfinite(v));
    QCOMPARE_NEAR(r.A1z, 69.9694354, kTol);
    QCOMPARE_NEAR(r.A2B2w, 1051.0423527, kTol);
    QCOMPARE_NEAR(r.Fa, 4022.0331183, kTol);
}

QTEST_APPLESS_MAIN(TestForces)
#include "tst_calc_forces.moc"
