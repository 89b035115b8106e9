// The turning joint's poses and its W2 readout.
#include <QtTest>
#include <cmath>
#include <numbers>

#include "rotation.h"
#include "support/near.h"

// The pose rows are in degrees throughout, while CalcRotationReadout takes radians, so readout()
// converts its angles before the call.
class TestRotation : public QObject {
    Q_OBJECT
private slots:
    void pose_data();
    void pose();
    void readout_data();
    void readout();
};

void TestRotation::pose_data()
{
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("bres1");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("roll");

    // By hand: with Bres1 0 the driven yoke stands at g − 90 within −90..90, g − 270 above and
    // g + 90 below; the cross rocks g/7 up to ±90/7 and back to 0 at ±180.
    QTest::newRow("start of a turn") << 1.0 << 0.0 << -89.0 << 1.0 / 7;
    // The tangent has no finite value at 90, so this row fixes the side the limit belongs to: 90 −
    // 90 = 0, not 90 − 270 = −180.
    QTest::newRow("quarter turn") << 90.0 << 0.0 << 0.0 << 90.0 / 7;
    QTest::newRow("second quarter") << 120.0 << 0.0 << -150.0 << 60.0 / 7;
    QTest::newRow("half turn") << 180.0 << 0.0 << -90.0 << 0.0;
    // The pitch equals that at g = 1, since −179 + 90 = 1 − 90 = −89, but the cross rocks the
    // other way.
    QTest::newRow("past half turn, stored -179") << -179.0 << 0.0 << -89.0 << -1.0 / 7;
    QTest::newRow("third quarter") << -120.0 << 0.0 << -30.0 << -60.0 / 7;
    // The lower limit belongs to the middle range as well: −90 − 90 = −180, where g + 90 would
    // give 0.
    QTest::newRow("three quarters") << -90.0 << 0.0 << -180.0 << -90.0 / 7;
    QTest::newRow("just before a whole turn") << -1.0 << 0.0 << -91.0 << -1.0 / 7;
    // /usr/bin/python3: degrees(atan(tan(radians(45)) / cos(radians(10)))) - 90
    QTest::newRow("joint at 10 degrees") << 45.0 << 10.0 << -44.56145141325769 << 45.0 / 7;
}

void TestRotation::pose()
{
    QFETCH(double, g);
    QFETCH(double, bres1);
    QFETCH(double, pitch);
    QFETCH(double, roll);
    const RotationPose p = CalcRotationPose(g, bres1);
    QCOMPARE_NEAR(p.drivenYokePitchDeg, pitch, 1e-9);
    QCOMPARE_NEAR(p.crossRollDeg, roll, 1e-12);
}

void TestRotation::readout_data()
{
    QTest::addColumn<double>("W1");
    QTest::addColumn<double>("beta1Deg");
    QTest::addColumn<double>("alfaDeg");
    QTest::addColumn<double>("W2");
    QTest::addColumn<double>("percent");

    // 3000 turns per minute as an angular speed: 3000 · π / 30 ≈ 314.159 rad/s.
    const double w1 = 3000 * std::numbers::pi / 30;
    // /usr/bin/python3: W1 * cos(B) / (1 - sin(B)**2 * cos(a)**2), the joint's relation written apart
    QTest::newRow("first tick: 10 degrees, joint 10")
        << w1 << 10.0 << 10.0 << 318.70688608306494 << 318.70688608306494 * 100 / w1;
    QTest::newRow("straight joint") << w1 << 0.0 << 10.0 << w1 << 100.0;
    // At 90 degrees cos(a) is 0 and the denominator 1, so W2 falls to W1 · cos(10°) ≈ 309.39, or
    // about 98.48 percent.
    QTest::newRow("quarter turn") << w1 << 10.0 << 90.0 << w1 * std::cos(10 * std::numbers::pi / 180)
                                  << 100 * std::cos(10 * std::numbers::pi / 180);
    // With W1 = 0 the ratio W2 / W1 would be 0/0, so a percentage of 0 has to be given without
    // that division.
    QTest::newRow("standing shaft") << 0.0 << 10.0 << 10.0 << 0.0 << 0.0;
}

void TestRotation::readout()
{
    QFETCH(double, W1);
    QFETCH(double, beta1Deg);
    QFETCH(double, alfaDeg);
    QFETCH(double, W2);
    QFETCH(double, percent);
    const RotationReadout r =
        CalcRotationReadout(W1, beta1Deg * std::numbers::pi / 180, alfaDeg * std::numbers::pi / 180);
    QCOMPARE_NEAR(r.W2, W2, 1e-9);
    QCOMPARE_NEAR(r.percent, percent, 1e-9);
}

QTEST_APPLESS_MAIN(TestRotation)
#include "tst_calc_rotation.moc"
