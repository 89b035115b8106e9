// Joint angles of the shaft and the permissible angle read off the speed curve.
// Reference values: the worked installation below was recomputed with /usr/bin/python3 (math.atan,
// math.tan, math.sqrt on the same formulas); the crossings are simple line geometry done by hand.

#include <QtTest>

#include <cmath>
#include <vector>

#include "jointangles.h"
#include "permissibleangle.h"
#include "support/near.h"

Q_DECLARE_METATYPE(JointAnglesInput)
Q_DECLARE_METATYPE(std::vector<TPointInterseption>)

namespace {

constexpr double kTol = 1e-5; // degrees; the references are given to five decimals

// The measured installation: shaft inclined 5°, units at 2° and 1°, ends 20 apart across 1000.
JointAnglesInput measuredInstallation()
{
    JointAnglesInput in;
    in.scheme = 1;
    in.betvDeg = 5;
    in.altsADeg = 2;
    in.altsGDeg = 1;
    in.altoADeg = 0.5;
    in.altoGDeg = 0;
    in.ltopMax = 30;
    in.ltopMin = 10;
    in.lcard = 1000;
    in.lsMm = 1000;
    return in;
}

JointAnglesInput enteredAngles(double beta1, double beta2, double lsMm = 1000)
{
    JointAnglesInput in;
    in.scheme = 0;
    in.beta1Deg = beta1;
    in.beta2Deg = beta2;
    in.lsMm = lsMm;
    return in;
}

// The speed curve: permissible angle falling with speed.
std::vector<TPointInterseption> fallingCurve()
{
    return {{1000, 10}, {2000, 8}, {3000, 6}, {4000, 4.5}};
}

} // namespace

class TestAngles : public QObject {
    Q_OBJECT

private slots:
    void measuredScheme_data();
    void measuredScheme();
    void zeroLcard();
    void rightAngleComponent();
    void checks_data();
    void checks();

    void segmentsCross_data();
    void segmentsCross();
    void meetingPoint_data();
    void meetingPoint();
    void permissibleAngle_data();
    void permissibleAngle();
};

void TestAngles::measuredScheme_data()
{
    QTest::addColumn<JointAnglesInput>("in");

    // Signs of the measured angles and the order of the two offsets do not change the components.
    QTest::newRow("as measured") << measuredInstallation();
    JointAnglesInput in = measuredInstallation();
    in.betvDeg = -5;
    QTest::newRow("shaft inclined downwards") << in;
    in = measuredInstallation();
    in.altsADeg = -2;
    in.altsGDeg = -1;
    QTest::newRow("units inclined the other way") << in;
    in = measuredInstallation();
    in.altoADeg = -0.5;
    QTest::newRow("unit A turned the other way") << in;
    in = measuredInstallation();
    std::swap(in.ltopMax, in.ltopMin);
    QTest::newRow("offsets swapped") << in;
    in = measuredInstallation();
    in.beta1Deg = 50; // what the angle fields held before: replaced by the computed angles
    in.beta2Deg = 40;
    QTest::newRow("stale entered angles ignored") << in;
}

void TestAngles::measuredScheme()
{
    QFETCH(JointAnglesInput, in);
    const JointAnglesResult r = CalcJointAngles(in);
    QVERIFY(r.ok);
    QVERIFY(r.error.empty());
    QVERIFY(r.hasVertical);
    QVERIFY(r.hasComponents);
    QCOMPARE(r.B1v, 3.0);
    QCOMPARE(r.B2v, 4.0);
    // Btop = atan(20/1000) = 1.1457628°.
    QCOMPARE_NEAR(r.B1h, 0.6457628, kTol);
    QCOMPARE_NEAR(r.B2h, 1.1457628, kTol);
    QCOMPARE_NEAR(r.Bres1, 3.0684666, kTol);
    QCOMPARE_NEAR(r.Bres2, 4.1598393, kTol);
    QCOMPARE(r.beta1Deg, r.Bres1);
    QCOMPARE(r.beta2Deg, r.Bres2);
    QCOMPARE_NEAR(r.betaE, 2.8086964, kTol);
    QVERIFY(r.betaEOk);
    QVERIFY(r.minAngleOk);
    QVERIFY(!r.lengthBelow);
    QVERIFY(!r.lengthAbove);
}

// Without the length across which the offsets are taken only the vertical components exist.
void TestAngles::zeroLcard()
{
    JointAnglesInput in = measuredInstallation();
    in.lcard = 0;
    const JointAnglesResult r = CalcJointAngles(in);
    QVERIFY(!r.ok);
    QCOMPARE(r.error, std::string("Lcard =0"));
    QVERIFY(r.hasVertical);
    QVERIFY(!r.hasComponents);
    QCOMPARE(r.B1v, 3.0);
    QCOMPARE(r.B2v, 4.0);
    QCOMPARE(r.B1h, 0.0);
    QCOMPARE(r.Bres1, 0.0);

    // Lcard is only needed when the angles are measured.
    JointAnglesInput entered = enteredAngles(5, 4);
    entered.lcard = 0;
    QVERIFY(CalcJointAngles(entered).ok);
}

// A component of 90° has a huge but finite tangent: the spatial angle comes out as 90°, not NaN.
void TestAngles::rightAngleComponent()
{
    JointAnglesInput in = measuredInstallation();
    in.betvDeg = 90;
    in.altsADeg = 0;
    const JointAnglesResult r = CalcJointAngles(in);
    QVERIFY(r.ok);
    QVERIFY(std::isfinite(r.Bres1));
    QCOMPARE_NEAR(r.Bres1, 90, 1e-9);
}

void TestAngles::checks_data()
{
    QTest::addColumn<JointAnglesInput>("in");
    QTest::addColumn<double>("betaE");
    QTest::addColumn<bool>("betaEOk");
    QTest::addColumn<bool>("below");
    QTest::addColumn<bool>("above");
    QTest::addColumn<bool>("minAngleOk");

    // sqrt(25 − 16) = 3 exactly: the limit itself passes.
    QTest::newRow("difference at the limit") << enteredAngles(5, 4) << 3.0 << true << false << false << true;
    // sqrt(|9 − 25|) = 4: the order of the joints does not matter.
    QTest::newRow("difference over the limit")
        << enteredAngles(3, 5) << 4.0 << false << false << false << true;
    // sqrt(3.0001² − 0) just over 3.
    QTest::newRow("just over the limit")
        << enteredAngles(3.0001, 0) << 3.0001 << false << false << false << true;
    QTest::newRow("equal angles") << enteredAngles(6, 6) << 0.0 << true << false << false << true;
    QTest::newRow("shortest length allowed")
        << enteredAngles(5, 4, 460) << 3.0 << true << false << false << true;
    QTest::newRow("longest length allowed")
        << enteredAngles(5, 4, 1450) << 3.0 << true << false << false << true;
    QTest::newRow("too short") << enteredAngles(5, 4, 459.9) << 3.0 << true << true << false << true;
    QTest::newRow("too long") << enteredAngles(5, 4, 1450.1) << 3.0 << true << false << true << true;
    QTest::newRow("joint 1 at one degree") << enteredAngles(1, 1) << 0.0 << true << false << false << true;
    QTest::newRow("joint 1 below one degree")
        << enteredAngles(0.99, 0.99) << 0.0 << true << false << false << false;
    // Only joint 1 is held to the minimum.
    QTest::newRow("joint 2 below one degree") << enteredAngles(1, 0) << 1.0 << true << false << false << true;
}

void TestAngles::checks()
{
    QFETCH(JointAnglesInput, in);
    QFETCH(double, betaE);
    QFETCH(bool, betaEOk);
    QFETCH(bool, below);
    QFETCH(bool, above);
    QFETCH(bool, minAngleOk);
    const JointAnglesResult r = CalcJointAngles(in);
    QVERIFY(r.ok);
    QVERIFY(!r.hasVertical);
    QVERIFY(!r.hasComponents);
    QCOMPARE(r.beta1Deg, in.beta1Deg);
    QCOMPARE(r.beta2Deg, in.beta2Deg);
    QCOMPARE_NEAR(r.betaE, betaE, 1e-12);
    QCOMPARE(r.betaEOk, betaEOk);
    QCOMPARE(r.lengthBelow, below);
    QCOMPARE(r.lengthAbove, above);
    QCOMPARE(r.minAngleOk, minAngleOk);
}

void TestAngles::segmentsCross_data()
{
    QTest::addColumn<QList<double>>("xy"); // x1 y1 x2 y2 x3 y3 x4 y4
    QTest::addColumn<bool>("cross");

    QTest::newRow("diagonals of a square") << QList<double>{0, 0, 2, 2, 0, 2, 2, 0} << true;
    QTest::newRow("curve segment and vertical line")
        << QList<double>{3000, 6, 2000, 8, 2500, 100, 2500, 0} << true;
    QTest::newRow("shared end point") << QList<double>{0, 0, 1, 1, 1, 1, 2, 0} << false;
    QTest::newRow("end point inside the other") << QList<double>{0, 0, 2, 0, 1, 0, 1, 5} << false;
    QTest::newRow("collinear, overlapping") << QList<double>{0, 0, 2, 0, 1, 0, 3, 0} << false;
    QTest::newRow("parallel") << QList<double>{0, 0, 2, 0, 0, 1, 2, 1} << false;
    QTest::newRow("lines cross outside the segments") << QList<double>{0, 0, 1, 1, 3, 0, 2, 1} << false;
}

void TestAngles::segmentsCross()
{
    QFETCH(QList<double>, xy);
    QFETCH(bool, cross);
    QCOMPARE(SegmentsCross(xy[0], xy[1], xy[2], xy[3], xy[4], xy[5], xy[6], xy[7]), cross);
}

void TestAngles::meetingPoint_data()
{
    QTest::addColumn<QList<double>>("xy");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("diagonals of a square") << QList<double>{0, 0, 2, 2, 0, 2, 2, 0} << 1.0 << 1.0;
    // Halfway along (3000, 6)-(2000, 8): angle 7.
    QTest::newRow("curve and vertical line")
        << QList<double>{3000, 6, 2000, 8, 2500, 100, 2500, 0} << 2500.0 << 7.0;
    // Unlike the strict crossing test, touching end points meet.
    QTest::newRow("shared end point") << QList<double>{0, 0, 1, 1, 1, 1, 2, 0} << 1.0 << 1.0;
    QTest::newRow("end point inside the other") << QList<double>{0, 0, 2, 0, 1, 0, 1, 5} << 1.0 << 0.0;
    QTest::newRow("parallel") << QList<double>{0, 0, 2, 0, 0, 1, 2, 1} << -1.0 << -1.0;
    QTest::newRow("collinear") << QList<double>{0, 0, 2, 0, 1, 0, 3, 0} << -1.0 << -1.0;
    QTest::newRow("lines meet outside the segments") << QList<double>{0, 0, 1, 1, 3, 0, 2, 1} << -1.0 << -1.0;
}

void TestAngles::meetingPoint()
{
    QFETCH(QList<double>, xy);
    QFETCH(double, x);
    QFETCH(double, y);
    const TPointInterseption p = GetPointInterseption(xy[0], xy[1], xy[2], xy[3], xy[4], xy[5], xy[6], xy[7]);
    QCOMPARE_NEAR(p.X, x, 1e-9);
    QCOMPARE_NEAR(p.Y, y, 1e-9);
}

void TestAngles::permissibleAngle_data()
{
    QTest::addColumn<std::vector<TPointInterseption>>("curve");
    QTest::addColumn<double>("nLine");
    QTest::addColumn<QList<double>>("crossings"); // x, y of each crossing in order

    QTest::newRow("between two rows") << fallingCurve() << 2500.0 << QList<double>{2500, 7};
    // 10 − 2 · 999 / 1000 on the segment (1000, 10)-(2000, 8).
    QTest::newRow("just below a row") << fallingCurve() << 1999.0 << QList<double>{1999, 8.002};
    QTest::newRow("through a row exactly") << fallingCurve() << 2000.0 << QList<double>{};
    QTest::newRow("below the table") << fallingCurve() << 999.0 << QList<double>{};
    QTest::newRow("above the table") << fallingCurve() << 4001.0 << QList<double>{};
    QTest::newRow("empty table") << std::vector<TPointInterseption>{} << 2500.0 << QList<double>{};
    QTest::newRow("one row") << std::vector<TPointInterseption>{{2500, 7}} << 2500.0 << QList<double>{};
    QTest::newRow("angle above the line's top")
        << std::vector<TPointInterseption>{{1000, 150}, {3000, 150}} << 2000.0 << QList<double>{};
    QTest::newRow("angle at the line's top")
        << std::vector<TPointInterseption>{{1000, 100}, {3000, 100}} << 2000.0 << QList<double>{};
    QTest::newRow("angle below zero")
        << std::vector<TPointInterseption>{{1000, -5}, {3000, -5}} << 2000.0 << QList<double>{};
    // Two rows of the same speed: a vertical segment, on the line or beside it, never crosses.
    QTest::newRow("vertical segment on the line")
        << std::vector<TPointInterseption>{{2000, 8}, {2000, 6}} << 2000.0 << QList<double>{};
    QTest::newRow("vertical segment beside the line")
        << std::vector<TPointInterseption>{{2000, 8}, {2000, 6}} << 2100.0 << QList<double>{};
    // Every segment is tried and the last crossing gives the angle.
    QTest::newRow("curve folding back") << std::vector<TPointInterseption>{{1000, 10}, {3000, 20}, {1000, 30}}
                                        << 2000.0 << QList<double>{2000, 15, 2000, 25};
}

void TestAngles::permissibleAngle()
{
    QFETCH(std::vector<TPointInterseption>, curve);
    QFETCH(double, nLine);
    QFETCH(QList<double>, crossings);

    const PermissibleAngleResult r = CalcPermissibleAngle(curve, nLine);
    QCOMPARE(r.lineN.size(), std::size_t(2));
    QCOMPARE(r.lineN[0].X, nLine);
    QCOMPARE(r.lineN[0].Y, 0.0);
    QCOMPARE(r.lineN[1].X, nLine);
    QCOMPARE(r.lineN[1].Y, 100.0);
    QCOMPARE(r.cross.size(), std::size_t(crossings.size() / 2));
    QCOMPARE(r.found, !crossings.isEmpty());
    for (std::size_t k = 0; k < r.cross.size(); ++k) {
        QCOMPARE_NEAR(r.cross[k].X, crossings[2 * k], 1e-9);
        QCOMPARE_NEAR(r.cross[k].Y, crossings[2 * k + 1], 1e-9);
    }
    if (r.found)
        QCOMPARE(r.betaDop, r.cross.back().Y);
}

QTEST_APPLESS_MAIN(TestAngles)
#include "tst_calc_angles.moc"
