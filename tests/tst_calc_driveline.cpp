// The drive line behind both cross joints: exact kinematics, excitation figures, the optimal phase and
// the planar figures beside them.
// Reference values: closed forms worked by hand where the row says so, everything else printed by
// tests/ref/driveline_ref.py, an independent model (rotation matrices, the cross's constraint solved
// for each driven angle, finite differences, a brute-force phase search); n is 3000 min-1 throughout
// (ω1 = 100π rad/s).

#include <QtTest>

#include <cmath>
#include <numbers>

#include "driveline.h"
#include "jointangles.h"
#include "support/near.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr double kW1 = 100 * std::numbers::pi; // 3000 min-1

DrivelineInput line(double b1v, double b1h, double b2v, double b2h, double phase = 0, int steps = 720)
{
    DrivelineInput in;
    in.B1vDeg = b1v;
    in.B1hDeg = b1h;
    in.B2vDeg = b2v;
    in.B2hDeg = b2h;
    in.nPerMin = 3000;
    in.phaseDeg = phase;
    in.steps = steps;
    return in;
}

} // namespace

Q_DECLARE_METATYPE(DrivelineInput)

class TestDriveline : public QObject {
    Q_OBJECT
private slots:
    // Equal angles in one plane, yokes in phase: the joints cancel, whatever the plane (Z arrangement,
    // output parallel to the input) or the direction of joint 2's bend (W arrangement).
    void uniformOutput_data()
    {
        QTest::addColumn<DrivelineInput>("in");
        QTest::addColumn<double>("axisX"); // output axis, by hand: cos of the total bend
        QTest::addColumn<double>("axisZ");
        QTest::newRow("Z, side view 5°") << line(5, 0, 5, 0) << 1.0 << 0.0;
        QTest::newRow("Z, compound 6°/8°") << line(6, 8, 6, 8) << 1.0 << 0.0;
        QTest::newRow("W, side view 5°") << line(5, 0, -5, 0) << std::cos(10 * kDeg) << std::sin(10 * kDeg);
        QTest::newRow("Z, side view 30°, 36 steps") << line(30, 0, 30, 0, 0, 36) << 1.0 << 0.0;
    }
    void uniformOutput()
    {
        QFETCH(DrivelineInput, in);
        QFETCH(double, axisX);
        QFETCH(double, axisZ);
        const DrivelineResult r = CalcDriveline(in);
        QVERIFY(r.ok);
        QVERIFY2(r.fluctuation < 1e-9, qPrintable(QString::number(r.fluctuation)));
        QVERIFY2(r.torsional < 1e-9 * kW1 * kW1, qPrintable(QString::number(r.torsional)));
        QCOMPARE_NEAR(r.outputAxis.x, axisX, 1e-12);
        QCOMPARE_NEAR(r.outputAxis.z, axisZ, 1e-12);
        QCOMPARE_NEAR(r.optimalPhaseDeg, 0.0, 1e-6);
        QCOMPARE(int(r.samples.size()), in.steps + 1);
        for (const DrivelineSample& s : r.samples) {
            QCOMPARE_NEAR(s.outputDeg, s.inputDeg, 1e-9);
            QCOMPARE_NEAR(s.w3, kW1, 1e-9 * kW1);
        }
    }

    // β2 = 0: joint 2 is straight, the intermediate and the output shaft follow joint 1 alone, by the
    // velocity tab's relation W2 = W1 cos β / (1 − sin²β cos²θ) (values from the script's formula;
    // accelerations and angles from its finite differences and constraint), θ counted from the plane
    // joint 1 bends in (B1v 6°, B1h 8°: β 9.97487°, plane 53.1° from the vertical).
    void singleJoint_data()
    {
        QTest::addColumn<int>("theta"); // degrees, = sample index at 360 steps
        QTest::addColumn<double>("w2");
        QTest::addColumn<double>("e2");
        QTest::addColumn<double>("angle2");
        QTest::newRow("0°, yoke in the bending plane") << 0 << 318.96041542233564 << 0.0 << 0.0;
        QTest::newRow("30°") << 30 << 316.52329473984594 << -2632.003213639726 << 30.377708072148295;
        QTest::newRow("45°") << 45 << 314.12313487101403 << -2993.2588549747825 << 45.43448398600848;
        QTest::newRow("90°, yoke across the plane") << 90 << 309.43038458302135 << 0.0 << 90.0;
        QTest::newRow("135°") << 135 << 314.12313487101403 << 2993.259017510469 << 134.56551601399153;
        QTest::newRow("200°") << 200 << 317.8154044149486 << -1969.526443811032 << 200.28091592427342;
    }
    void singleJoint()
    {
        QFETCH(int, theta);
        QFETCH(double, w2);
        QFETCH(double, e2);
        QFETCH(double, angle2);
        const DrivelineResult r = CalcDriveline(line(6, 8, 0, 0, 37, 360));
        QVERIFY(r.ok);
        QCOMPARE_NEAR(r.plane1Deg, std::atan2(std::tan(8 * kDeg), std::tan(6 * kDeg)) / kDeg, 1e-12);
        const DrivelineSample& s = r.samples.at(theta);
        QCOMPARE_NEAR(s.inputDeg, double(theta), 1e-12);
        QCOMPARE_NEAR(s.w2, w2, 1e-9);
        QCOMPARE_NEAR(s.e2, e2, 1e-3); // the script's second difference carries about 1e-5
        QCOMPARE_NEAR(s.intermediateDeg, angle2, 1e-9);
        // The straight joint passes the intermediate shaft's motion on unchanged, at any phase.
        QCOMPARE_NEAR(s.w3, s.w2, 1e-9);
        QCOMPARE_NEAR(s.e3, s.e2, 1e-6);
        QCOMPARE_NEAR(s.outputDeg, s.intermediateDeg, 1e-9);
        QCOMPARE_NEAR(r.inertiaDriven, 0.0, 1e-9);
        // A single joint is its own equivalent.
        QCOMPARE_NEAR(r.equivalentAngleDeg, r.beta1Deg, 1e-6);
    }

    // The convention meets the angles calculation: the components of its scheme-1 example give the
    // resultant angles it computes, and the shafts the script builds from rotation matrices.
    void resultantAnglesOfSchemeOne()
    {
        JointAnglesInput m;
        m.scheme = 1;
        m.betvDeg = 5;
        m.altsADeg = 2;
        m.altsGDeg = 1;
        m.altoADeg = 0.5;
        m.altoGDeg = 0;
        m.ltopMax = 30;
        m.ltopMin = 10;
        m.lcard = 1000;
        const JointAnglesResult a = CalcJointAngles(m);
        QVERIFY(a.ok);
        const DrivelineResult r = CalcDriveline(line(a.B1v, a.B1h, a.B2v, a.B2h));
        QVERIFY(r.ok);
        QCOMPARE_NEAR(r.beta1Deg, a.Bres1, 1e-12);
        QCOMPARE_NEAR(r.beta2Deg, a.Bres2, 1e-12);
        // python3 (math.atan/tan/sqrt) for the same example: Bres1 3.0684666, Bres2 4.1598393.
        QCOMPARE_NEAR(r.beta1Deg, 3.0684666, 1e-7);
        QCOMPARE_NEAR(r.beta2Deg, 4.1598393, 1e-7);
        // Script: the output shaft's direction.
        QCOMPARE_NEAR(r.outputAxis.x, 0.9998099478153742, 1e-9);
        QCOMPARE_NEAR(r.outputAxis.y, -0.008700138210716399, 1e-9);
        QCOMPARE_NEAR(r.outputAxis.z, -0.017446370526077913, 1e-9);
        const double cos2 = r.intermediateAxis.x * r.outputAxis.x + r.intermediateAxis.y * r.outputAxis.y
                            + r.intermediateAxis.z * r.outputAxis.z;
        QCOMPARE_NEAR(std::acos(cos2) / kDeg, a.Bres2, 1e-9);
    }

    // Yokes 90° apart with equal angles in one plane: each joint's fluctuation tan β sin β (by hand)
    // adds, to first order; the exact sum differs by a share of order β⁴ (script: 7.3e-6 at 5°,
    // 1.2e-4 at 10°), the tolerance.
    void phase90Doubles_data()
    {
        QTest::addColumn<double>("beta");
        QTest::newRow("5°") << 5.0;
        QTest::newRow("10°") << 10.0;
    }
    void phase90Doubles()
    {
        QFETCH(double, beta);
        const DrivelineResult r = CalcDriveline(line(beta, 0, beta, 0, 90));
        QVERIFY(r.ok);
        const double twice = 2 * std::tan(beta * kDeg) * std::sin(beta * kDeg);
        const double b = beta * kDeg;
        QCOMPARE_NEAR(r.fluctuation / twice, 1.0, b * b * b * b);
        QCOMPARE_NEAR(r.fluctuation, DrivelineFluctuation(line(beta, 0, beta, 0), 90), 1e-12);
        // Turning the yoke by a half turn changes nothing.
        QCOMPARE_NEAR(DrivelineFluctuation(line(beta, 0, beta, 0), 270), r.fluctuation, 1e-12);
    }

    // Compound angles in two planes: exact figures at phase 0 and the optimal phase against the
    // script's brute-force search (grid 0.0005°; the minimum is flat, hence the 0.005° tolerance).
    void compoundOptimum_data()
    {
        QTest::addColumn<DrivelineInput>("in");
        QTest::addColumn<double>("fluct");
        QTest::addColumn<double>("torsional");
        QTest::addColumn<double>("inertiaDriving");
        QTest::addColumn<double>("inertiaDriven");
        QTest::addColumn<double>("phase");
        QTest::addColumn<double>("residual");
        QTest::newRow("angles-tab example, planes 12° and 16°")
            << line(3, 0.6457628, 4, 1.1457628) << 0.0024616450255590117 << 242.9549584744221
            << 283.2084181836198 << 520.7065105349001 << -3.8235 << 0.002406324414083505;
        QTest::newRow("8°/3° and 2°/6°, planes 20° and 72°")
            << line(8, 3, 2, 6) << 0.027561878568800435 << 2720.7648831164756 << 2196.200141677345
            << 1203.3284710123398 << -51.1705 << 0.010057252019534446;
    }
    void compoundOptimum()
    {
        QFETCH(DrivelineInput, in);
        QFETCH(double, fluct);
        QFETCH(double, torsional);
        QFETCH(double, inertiaDriving);
        QFETCH(double, inertiaDriven);
        QFETCH(double, phase);
        QFETCH(double, residual);
        const DrivelineResult r = CalcDriveline(in);
        QVERIFY(r.ok);
        QCOMPARE_NEAR(r.fluctuation, fluct, 1e-9);
        QCOMPARE_NEAR(r.torsional, torsional, 1e-6 * torsional);
        QCOMPARE_NEAR(r.inertiaDriving, inertiaDriving, 1e-6 * inertiaDriving);
        QCOMPARE_NEAR(r.inertiaDriven, inertiaDriven, 1e-6 * inertiaDriven);
        QCOMPARE_NEAR(r.optimalPhaseDeg, phase, 0.005);
        QCOMPARE_NEAR(r.optimalFluctuation, residual, 1e-9);
        QVERIFY(r.optimalFluctuation < r.fluctuation);
        // The planar phase (the angle between the planes) is the optimum to first order.
        QCOMPARE_NEAR(r.planarPhaseDeg, phase, 0.05);
        // At the optimum the whole turn follows the residual.
        in.phaseDeg = r.optimalPhaseDeg;
        QCOMPARE_NEAR(CalcDriveline(in).fluctuation, r.optimalFluctuation, 1e-12);
    }

    // Planar cases against the driveline makers' ω²·β² forms: ω1²·|β1² − β2²| torsional, ω1²·β1² and
    // ω1²·β2² inertia (by hand, β in radians). The exact figures (script) lie above the planar ones by a
    // share of about (β1² + β2²)/6; the test allows up to (β1² + β2²)/4 and no shortfall.
    void planarApproximation_data()
    {
        QTest::addColumn<double>("beta1");
        QTest::addColumn<double>("beta2");
        QTest::addColumn<double>("torsional");
        QTest::addColumn<double>("inertiaDriving");
        QTest::addColumn<double>("fluct");
        QTest::newRow("single 10°") << 10.0 << 0.0 << 3022.6683762660537 << 3022.6683770866002
                                    << 0.030618858873547095;
        QTest::newRow("single 20°") << 20.0 << 0.0 << 12333.608090522928 << 12333.608144906433
                                    << 0.12448515169014951;
        QTest::newRow("20° against 10°, in phase")
            << 20.0 << 10.0 << 9280.156254401356 << 12333.608144906433 << 0.09382162677897465;
    }
    void planarApproximation()
    {
        QFETCH(double, beta1);
        QFETCH(double, beta2);
        QFETCH(double, torsional);
        QFETCH(double, inertiaDriving);
        QFETCH(double, fluct);
        const DrivelineResult r = CalcDriveline(line(beta1, 0, beta2, 0));
        QVERIFY(r.ok);
        QCOMPARE_NEAR(r.torsional, torsional, 1e-6 * torsional);
        QCOMPARE_NEAR(r.inertiaDriving, inertiaDriving, 1e-6 * inertiaDriving);
        QCOMPARE_NEAR(r.fluctuation, fluct, 1e-9);

        const double b1 = beta1 * kDeg, b2 = beta2 * kDeg;
        QCOMPARE_NEAR(r.planarBetaEDeg, std::sqrt(beta1 * beta1 - beta2 * beta2), 1e-9);
        QCOMPARE_NEAR(r.planarTorsional, kW1 * kW1 * (b1 * b1 - b2 * b2), 1e-9);
        QCOMPARE_NEAR(r.planarInertiaDriving, kW1 * kW1 * b1 * b1, 1e-9);
        QCOMPARE_NEAR(r.planarInertiaDriven, kW1 * kW1 * b2 * b2, 1e-9);
        QCOMPARE_NEAR(r.planarFluctuation, b1 * b1 - b2 * b2, 1e-12);
        const double share = (b1 * b1 + b2 * b2) / 4;
        for (auto [exact, planar] :
             {std::pair{r.torsional, r.planarTorsional}, std::pair{r.inertiaDriving, r.planarInertiaDriving},
              std::pair{r.fluctuation, r.planarFluctuation}}) {
            QVERIFY2(exact >= planar, qPrintable(QStringLiteral("%1 < %2").arg(exact).arg(planar)));
            QCOMPARE_NEAR(exact / planar - 1, share / 2, share / 2);
        }
    }

    // What the calculation refuses, and the limits it still takes.
    void refusedInputs_data()
    {
        QTest::addColumn<DrivelineInput>("in");
        DrivelineInput in = line(5, 0, 5, 0);
        in.B2hDeg = 90;
        QTest::newRow("a component of 90°") << in;
        in = line(5, 0, 5, 0);
        in.B1vDeg = -90.5;
        QTest::newRow("a component below −90°") << in;
        in = line(5, 0, 5, 0);
        in.nPerMin = std::nan("");
        QTest::newRow("speed not a number") << in;
        in = line(5, 0, 5, 0);
        in.phaseDeg = INFINITY;
        QTest::newRow("infinite phase") << in;
        QTest::newRow("3 steps") << line(5, 0, 5, 0, 0, 3);
    }
    void refusedInputs()
    {
        QFETCH(DrivelineInput, in);
        const DrivelineResult r = CalcDriveline(in);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.empty());
        QVERIFY(r.samples.empty());
    }

    // A figure at its limit is within it; NaN (a failed run) is never within.
    void verdicts_data()
    {
        QTest::addColumn<double>("figure");
        QTest::addColumn<bool>("ok");
        QTest::newRow("below") << 299.9 << true;
        QTest::newRow("at the limit") << 300.0 << true;
        QTest::newRow("above") << 300.1 << false;
        QTest::newRow("not a number") << std::nan("") << false;
    }
    void verdicts()
    {
        QFETCH(double, figure);
        QFETCH(bool, ok);
        DrivelineResult r;
        r.torsional = figure;
        r.inertiaDriving = figure * 10 / 3; // the same share of the inertia limit
        r.inertiaDriven = figure * 10 / 3;
        const DrivelineVerdicts v = JudgeDriveline(r, DrivelineLimits{});
        QCOMPARE(v.torsionalOk, ok);
        QCOMPARE(v.inertiaDrivingOk, ok);
        QCOMPARE(v.inertiaDrivenOk, ok);
    }

    void limits()
    {
        // Standing still: no speed, no acceleration, but the fluctuation is the geometry's.
        DrivelineInput still = line(8, 3, 2, 6);
        still.nPerMin = 0;
        const DrivelineResult r0 = CalcDriveline(still);
        QVERIFY(r0.ok);
        QCOMPARE(r0.torsional, 0.0);
        QCOMPARE(r0.samples.at(10).w3, 0.0);
        QCOMPARE_NEAR(r0.fluctuation, 0.027561878568800435, 1e-9);

        // Four steps: five samples, the quarter turns.
        const DrivelineResult r4 = CalcDriveline(line(8, 3, 2, 6, 0, 4));
        QVERIFY(r4.ok);
        QCOMPARE(int(r4.samples.size()), 5);
        QCOMPARE(r4.samples.back().inputDeg, 360.0);

        // Steep joints stay finite and every driven angle runs on without a jump over the turn.
        const DrivelineResult steep = CalcDriveline(line(60, 40, 50, -30, 33, 720));
        QVERIFY(steep.ok);
        QVERIFY(std::isfinite(steep.torsional) && std::isfinite(steep.optimalFluctuation));
        for (std::size_t k = 1; k < steep.samples.size(); ++k) {
            QVERIFY(steep.samples[k].intermediateDeg > steep.samples[k - 1].intermediateDeg);
            QVERIFY(steep.samples[k].outputDeg > steep.samples[k - 1].outputDeg);
        }
        QCOMPARE_NEAR(steep.samples.back().outputDeg - steep.samples.front().outputDeg, 360.0, 1e-9);
    }
};

QTEST_APPLESS_MAIN(TestDriveline)
#include "tst_calc_driveline.moc"
