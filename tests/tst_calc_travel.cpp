// The drive line over the axle's suspension travel: the arm's geometry, the slip shaft's slope and
// length, the pinion's turn, the shafts' axes, the joints' angles and the excitations at each position,
// the worst positions, the verdicts' flips and the pinion angle that keeps the worst torsional figure
// least.
// Reference values: printed by tests/ref/travel_ref.py (the joint placed on the arm's circle by
// bisection on the circle's angle, slopes by atan2 and lengths as distances between the joints in space;
// for a line in one plane with in-phase yokes the working angles as differences of slopes and the
// fluctuation 2·sinh|ℓ1 − ℓ2|, ℓ = ln(1/cos β), the torsional figure that of one joint of the same
// fluctuation on a fine grid; the optimal pinion angle by brute-force nested grids).
// The line: gearbox output −3°, the slip shaft 1400 mm at +2°, pinion −4° at design, all in one plane,
// 3000 min⁻¹; the arm's pivot 550 mm ahead of the axle's joint and 60 mm above it; bump 80, rebound 100.

#include <QtTest>

#include <cmath>

#include "support/near.h"
#include "suspensiontravel.h"

namespace {

SuspensionTravelInput travelLine(double ratio, int positions = 19)
{
    SuspensionTravelInput in;
    const DrivelineJointLayout layout = DrivelineJointsFromShafts({{-3, 0}, {2, 0}, {-4, 0}});
    in.line.inputShaft = layout.inputShaft;
    in.line.joints = layout.joints;
    in.line.phaseDeg = {0};
    in.line.nPerMin = 3000;
    in.lastShaftLengthMm = 1400;
    in.pivotDxMm = -550;
    in.pivotDzMm = 60;
    in.bumpMm = 80;
    in.reboundMm = 100;
    in.positions = positions;
    in.pinionRatio = ratio;
    return in;
}

const TravelWorst& worstOf(const TravelSweep& s, TravelFigure f, int index = 0)
{
    for (const TravelWorst& w : s.worst)
        if (w.figure == f && w.index == index)
            return w;
    static const TravelWorst none{};
    QTest::qFail("no such worst figure", __FILE__, __LINE__);
    return none;
}

} // namespace

Q_DECLARE_METATYPE(SuspensionTravelInput)

class TestTravel : public QObject {
    Q_OBJECT
private slots:
    // Each position against the script: the joint on the arm's circle, the arm's turn, the slip shaft's
    // slope and length, the pinion's slope, both working angles and the fluctuation. Geometry to 1e-9
    // (mm, degrees), the fluctuation to 1e-9 of itself (the script's closed form; the calculation's
    // peak search keeps some 1e-12).
    void positions_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<double>>("expected"); // δ, x, z, arm, slope, pinion, length, slip, β1, β2, F
        QTest::newRow("rigid pinion, full rebound")
            << 1.0 << 0 << QList<double>{-100,         -20.377492925, -100,           -10.583840794,
                                         -2.124215502, -14.583840794, 1379.717782925, -20.282217075,
                                         0.875784498,  12.459625292,  0.0474377788348};
        QTest::newRow("rigid pinion, 10 mm rebound") << 1.0 << 9 << QList<double>{-10,
                                                                                  -1.183090640,
                                                                                  -10,
                                                                                  -1.042834294,
                                                                                  1.592244386,
                                                                                  -5.042834294,
                                                                                  1398.504050042,
                                                                                  -1.495949958,
                                                                                  4.592244386,
                                                                                  6.635078680,
                                                                                  0.00700977737652};
        QTest::newRow("rigid pinion, full bump") << 1.0 << 18 << QList<double>{80,
                                                                               2.901437871,
                                                                               80,
                                                                               8.297475300,
                                                                               5.251180351,
                                                                               4.297475300,
                                                                               1407.957734701,
                                                                               7.957734701,
                                                                               8.251180351,
                                                                               0.953705051,
                                                                               0.0205343213994};
        QTest::newRow("pinion keeps its angle, 40 mm rebound")
            << 0.0 << 6
            << QList<double>{
                   -40,          -5.849285583, -40,         -4.187377416,    0.364310751, -4, 1393.326037908,
                   -6.673962092, 3.364310751,  4.364310751, 0.00235790964385};
        QTest::newRow("half the arm's turn, full bump") << 0.5 << 18 << QList<double>{80,
                                                                                      2.901437871,
                                                                                      80,
                                                                                      8.297475300,
                                                                                      5.251180351,
                                                                                      0.148737650,
                                                                                      1407.957734701,
                                                                                      7.957734701,
                                                                                      8.251180351,
                                                                                      5.102442701,
                                                                                      0.012869932567};
    }
    void positions()
    {
        QFETCH(double, ratio);
        QFETCH(int, index);
        QFETCH(QList<double>, expected);
        const SuspensionTravelResult r = CalcSuspensionTravel(travelLine(ratio));
        QVERIFY2(r.ok, r.error.c_str());
        QCOMPARE(int(r.design.positions.size()), 19);
        const TravelPosition& p = r.design.positions[index];
        const double got[] = {p.travelMm,          p.axleJointXMm,    p.axleJointZMm,      p.armDeg,
                              p.lastShaftSlopeDeg, p.pinionSlopeDeg,  p.lastShaftLengthMm, p.slipMm,
                              p.jointAngleDeg[0],  p.jointAngleDeg[1]};
        for (int k = 0; k < 10; ++k)
            QCOMPARE_NEAR(got[k], expected[k], 1e-8, QByteArray::number(k));
        QCOMPARE_NEAR(p.fluctuation, expected[10], 1e-9 * expected[10]);
    }

    // The worst position and the optimal pinion angle against the script's brute force: rigid pinion
    // (an inner optimum), a pinion that keeps its angle (the optimum makes the pinion parallel to the
    // gearbox output, −3°, where the joints cancel at every position) and half the turn (the optimum
    // lies past the search's 10°: it stops at the edge, 6°). The golden section stops within 0.001°;
    // the worst fluctuation is flat about a minimax's kink only to first order, so 1e-3 of it (or 1e-6
    // absolute where it is 0).
    void optimalPinion_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("designWorstTorsional");
        QTest::addColumn<int>("designWorstPosition");
        QTest::addColumn<double>("optimalPinion");
        QTest::addColumn<double>("optimalWorstFluct");
        QTest::newRow("rigid") << 1.0 << 4684.55361 << 0 << 5.838090 << 0.00333011281883;
        QTest::newRow("keeps its angle") << 0.0 << 530.348951 << 18 << -3.0 << 0.0;
        QTest::newRow("half, at the search's edge") << 0.5 << 1525.687 << 0 << 6.0 << 0.0134956526057;
    }
    void optimalPinion()
    {
        QFETCH(double, ratio);
        QFETCH(double, designWorstTorsional);
        QFETCH(int, designWorstPosition);
        QFETCH(double, optimalPinion);
        QFETCH(double, optimalWorstFluct);
        const SuspensionTravelResult r = CalcSuspensionTravel(travelLine(ratio));
        QVERIFY2(r.ok, r.error.c_str());
        QCOMPARE_NEAR(r.design.worstTorsional, designWorstTorsional, 1e-6 * designWorstTorsional);
        QCOMPARE(worstOf(r.design, TravelFigure::Torsional).position, designWorstPosition);
        QCOMPARE_NEAR(r.designPinionSlopeDeg, -4.0, 1e-12);
        QCOMPARE_NEAR(r.optimalPinionSlopeDeg, optimalPinion, 1e-3);
        QCOMPARE_NEAR(r.pinionShimDeg, optimalPinion + 4, 1e-3);
        QCOMPARE_NEAR(worstOf(r.optimal, TravelFigure::Fluctuation).value, optimalWorstFluct,
                      std::max(1e-6, 1e-3 * optimalWorstFluct));
        QVERIFY(r.optimal.worstTorsional <= r.design.worstTorsional);
    }

    // Where the verdicts flip over 181 positions (one a millimetre): the torsional figure (rigid pinion)
    // against a limit of 1000 rad/s², and the slip against 15 mm of compression and 5 of extension; the
    // script's crossings by bisection on the continuous travel. The interpolation between neighbouring
    // positions errs by a share of the curve's bend over a millimetre: 0.02 mm.
    void flips()
    {
        SuspensionTravelInput in = travelLine(1.0, 181);
        in.limits.torsional = 1000;
        in.slipCompressMm = 15;
        in.slipExtendMm = 5;
        const SuspensionTravelResult r = CalcSuspensionTravel(in);
        QVERIFY2(r.ok, r.error.c_str());
        struct Expected {
            TravelFigure figure;
            double travelMm;
            bool withinAbove;
        };
        const Expected expected[] = {{TravelFigure::Slip, -78.96916425955371, true},
                                     {TravelFigure::Torsional, -18.235152574789964, true},
                                     {TravelFigure::Torsional, 41.349637136067045, false},
                                     {TravelFigure::Slip, 41.4035068534173, false}};
        std::vector<TravelFlip> flips;
        for (const TravelFlip& f : r.design.flips)
            if (f.figure == TravelFigure::Torsional || f.figure == TravelFigure::Slip)
                flips.push_back(f);
        QCOMPARE(int(flips.size()), 4);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(int(flips[k].figure), int(expected[k].figure));
            QCOMPARE_NEAR(flips[k].travelMm, expected[k].travelMm, 0.02, QByteArray::number(k));
            QCOMPARE(flips[k].withinAbove, expected[k].withinAbove);
        }
        QCOMPARE(r.design.positions.front().slipOk, false);
        QCOMPARE(r.design.positions[100].slipOk, true); // design height
        QCOMPARE(r.design.positions[100].verdicts.torsionalOk, true);
        QCOMPARE_NEAR(worstOf(r.design, TravelFigure::Slip).value, -20.282217075, 1e-8);
    }

    // A slip shaft with a plan angle keeps its lateral offset: at full bump the joint has moved back (+X)
    // and the plan angle falls a little (the script: slope 5.255609056°, plan 2.993794547°,
    // 1407.949988012 mm for a shaft at +2° slope and 3° plan angle).
    void planAngleFollows()
    {
        SuspensionTravelInput in = travelLine(1.0);
        const DrivelineJointLayout layout = DrivelineJointsFromShafts({{-3, 0}, {2, 3}, {-4, 0}});
        in.line.inputShaft = layout.inputShaft;
        in.line.joints = layout.joints;
        const SuspensionTravelResult r = CalcSuspensionTravel(in);
        QVERIFY2(r.ok, r.error.c_str());
        const TravelPosition& p = r.design.positions.back();
        QCOMPARE_NEAR(p.lastShaftSlopeDeg, 5.255609056, 1e-8);
        QCOMPARE_NEAR(p.lastShaftPlanDeg, 2.993794547, 1e-8);
        QCOMPARE_NEAR(p.lastShaftLengthMm, 1407.949988012, 1e-8);
        QCOMPARE_NEAR(r.design.positions[10].slipMm, 0.0, 1e-9); // design height: no slip
    }

    // The shafts' axes at the ends of the travel, the pinion turning with the arm: the gearbox output as
    // at design, the slip shaft and the pinion as they stand there; with a plan angle on the slip shaft
    // its axis leans sideways too. The script builds each from its slope and plan angle, (1, tan plan,
    // tan slope) normalised; to 1e-10.
    void axes_data()
    {
        QTest::addColumn<double>("slipShaftPlanDeg");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<double>>("expected"); // x, y, z of the input, the slip shaft, the pinion
        QTest::newRow("full rebound") << 0.0 << 0 << QList<double>{0.998629534755, 0, -0.052335956243,
                                                                   0.999312817421, 0, -0.037066061806,
                                                                   0.967780223456, 0, -0.251796423897};
        QTest::newRow("full bump") << 0.0 << 18 << QList<double>{0.998629534755, 0, -0.052335956243,
                                                                 0.995803042337, 0, 0.091522133234,
                                                                 0.997188436444, 0, 0.074934786469};
        QTest::newRow("full bump, slip shaft at 3° in plan")
            << 3.0 << 18
            << QList<double>{
                   0.998629534755, 0, -0.052335956243, 0.994448279924, 0.052008826448, 0.091475136121,
                   0.997188436444, 0, 0.074934786469};
    }
    void axes()
    {
        QFETCH(double, slipShaftPlanDeg);
        QFETCH(int, index);
        QFETCH(QList<double>, expected);
        SuspensionTravelInput in = travelLine(1.0);
        const DrivelineJointLayout layout =
            DrivelineJointsFromShafts({{-3, 0}, {2, slipShaftPlanDeg}, {-4, 0}});
        in.line.inputShaft = layout.inputShaft;
        in.line.joints = layout.joints;
        const SuspensionTravelResult r = CalcSuspensionTravel(in);
        QVERIFY2(r.ok, r.error.c_str());
        const std::vector<DrivelineVector>& axes = r.design.positions[index].axes;
        QCOMPARE(int(axes.size()), 3);
        for (int s = 0; s < 3; ++s) {
            const double got[] = {axes[s].x, axes[s].y, axes[s].z};
            for (int c = 0; c < 3; ++c)
                QCOMPARE_NEAR(got[c], expected[3 * s + c], 1e-10, QByteArray::number(3 * s + c));
        }
    }

    void refused_data()
    {
        QTest::addColumn<SuspensionTravelInput>("in");
        auto with = [](auto change) {
            SuspensionTravelInput in = travelLine(1.0);
            change(in);
            return in;
        };
        QTest::newRow("arm too short for the rebound") << with([](auto& in) {
            in.pivotDxMm = -50;
            in.pivotDzMm = 0;
        });
        QTest::newRow("pivot at the joint") << with([](auto& in) { in.pivotDxMm = in.pivotDzMm = 0; });
        QTest::newRow("one position") << with([](auto& in) { in.positions = 1; });
        QTest::newRow("negative bump") << with([](auto& in) { in.bumpMm = -1; });
        QTest::newRow("no slip shaft length") << with([](auto& in) { in.lastShaftLengthMm = 0; });
        QTest::newRow("NaN ratio") << with([](auto& in) { in.pinionRatio = NAN; });
        QTest::newRow("negative slip room") << with([](auto& in) { in.slipExtendMm = -1; });
        QTest::newRow("one joint") << with([](auto& in) { in.line.joints.pop_back(); });
        QTest::newRow("phase missing") << with([](auto& in) { in.line.phaseDeg.clear(); });
    }
    void refused()
    {
        QFETCH(SuspensionTravelInput, in);
        const SuspensionTravelResult r = CalcSuspensionTravel(in);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.empty());
    }
};

QTEST_APPLESS_MAIN(TestTravel)
#include "tst_calc_travel.moc"
