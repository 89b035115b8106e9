// Drive lines of two, three and four cross joints: the exact kinematics of every shaft, the inertia at
// both ends of each intermediate shaft, all phases optimised together, the planar figures, and the shaft
// angles <-> joint components conversions.
// Reference values: printed by tests/ref/drivelinen_ref.py (shaft frames composed from rotation
// matrices joint by joint, each cross's constraint solved for the driven angle, finite differences, a
// brute-force grid over the phases), or closed forms worked by hand where the row says so. The closed
// forms: a cross joint maps the tangent of its driving arm's angle to the driven one's divided by cos β,
// a translation of the hyperbolic plane by ℓ = ln(1/cos β); so the best phasing leaves the fluctuation
// 2·sinh(max(0, ℓmax − Σ other ℓ)), and joints in one plane give 2·sinh|Σ ±ℓk| (the signs alternate
// over in-phase yokes, a yoke at 90° keeps the sign). n is 3000 min-1 throughout (ω1 = 100π rad/s).

#include <QtTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <random>

#include "driveline.h"
#include "drivelinen.h"
#include "support/near.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr double kW1 = 100 * std::numbers::pi; // 3000 min-1

using Joints = std::vector<DrivelineJointAngles>;
using Shafts = std::vector<DrivelineShaftAngles>;

DrivelineNInput line(Joints joints, std::vector<double> phases, int steps = 720)
{
    DrivelineNInput in;
    in.joints = std::move(joints);
    in.phaseDeg = std::move(phases);
    in.nPerMin = 3000;
    in.steps = steps;
    return in;
}

// The long truck line of the reference script: gearbox output, three intermediate shafts, axle input.
const Shafts kTruckShafts{{-3.0, 0.0}, {1.5, 2.0}, {-1.0, -1.5}, {3.5, 1.0}, {-2.0, 0.5}};

DrivelineNInput fromShafts(const Shafts& shafts, std::vector<double> phases, int steps = 720)
{
    const DrivelineJointLayout layout = DrivelineJointsFromShafts(shafts);
    DrivelineNInput in = line(layout.joints, std::move(phases), steps);
    in.inputShaft = layout.inputShaft;
    return in;
}

// By hand: the resultant of the two views.
double trueAngle(const DrivelineJointAngles& j)
{
    return std::atan(std::hypot(std::tan(j.BvDeg * kDeg), std::tan(j.BhDeg * kDeg)));
}

double ell(double beta)
{
    return -std::log(std::cos(beta));
}

double closedFormOptimum(const Joints& joints)
{
    std::vector<double> l;
    for (const DrivelineJointAngles& j : joints)
        l.push_back(ell(trueAngle(j)));
    std::sort(l.begin(), l.end());
    double rest = 0;
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
        rest += l[i];
    return 2 * std::sinh(std::max(0.0, l.back() - rest));
}

// The line without joint k (1-based) when that joint is straight: the joints behind it change their
// bending direction (odd joints bend forwards, even ones back), and the two shafts the straight joint
// joined become one whose phase takes in the quarter turn between the straight cross's yokes.
DrivelineNInput withoutJoint(const DrivelineNInput& full, int k)
{
    DrivelineNInput reduced = full;
    reduced.joints.erase(reduced.joints.begin() + (k - 1));
    for (std::size_t j = k - 1; j < reduced.joints.size(); ++j)
        reduced.joints[j] = {-reduced.joints[j].BvDeg, -reduced.joints[j].BhDeg};
    const int n = int(full.joints.size());
    std::vector<double>& p = reduced.phaseDeg;
    if (k == 1)
        p.erase(p.begin());
    else if (k == n)
        p.pop_back();
    else {
        p[k - 2] = full.phaseDeg[k - 2] + full.phaseDeg[k - 1] + 90;
        p.erase(p.begin() + (k - 1));
    }
    return reduced;
}

} // namespace

Q_DECLARE_METATYPE(DrivelineInput)
Q_DECLARE_METATYPE(DrivelineNInput)
Q_DECLARE_METATYPE(DrivelineVector)
Q_DECLARE_METATYPE(DrivelineJointAngles)
Q_DECLARE_METATYPE(DrivelineShaftAngles)
Q_DECLARE_METATYPE(Joints)
Q_DECLARE_METATYPE(Shafts)

class TestDrivelineN : public QObject {
    Q_OBJECT
private slots:
    // The two-joint API is the general calculation with two joints: every figure and every sample the
    // same (its own reference values are in tst_calc_driveline; exactFigures checks these lines too).
    void twoJointsAsBefore_data()
    {
        QTest::addColumn<DrivelineInput>("in");
        auto two = [](double b1v, double b1h, double b2v, double b2h, double phase, int steps) {
            DrivelineInput in;
            in.B1vDeg = b1v;
            in.B1hDeg = b1h;
            in.B2vDeg = b2v;
            in.B2hDeg = b2h;
            in.nPerMin = 3000;
            in.phaseDeg = phase;
            in.steps = steps;
            return in;
        };
        QTest::newRow("angles-tab example") << two(3, 0.6457628, 4, 1.1457628, 0, 720);
        QTest::newRow("8°/3° and 2°/6°, phase 33°, 90 steps") << two(8, 3, 2, 6, 33, 90);
        QTest::newRow("steep, phase −120°") << two(60, 40, 50, -30, -120, 720);
        QTest::newRow("joint 2 straight, phase 37°") << two(6, 8, 0, 0, 37, 360);
        QTest::newRow("Z arrangement") << two(5, 0, 5, 0, 0, 36);
        DrivelineInput still = two(8, 3, 2, 6, 10, 100);
        still.nPerMin = 0;
        QTest::newRow("standing still") << still;
    }
    void twoJointsAsBefore()
    {
        QFETCH(DrivelineInput, in);
        const DrivelineResult a = CalcDriveline(in);
        DrivelineNInput general =
            line({{in.B1vDeg, in.B1hDeg}, {in.B2vDeg, in.B2hDeg}}, {in.phaseDeg}, in.steps);
        general.nPerMin = in.nPerMin;
        const DrivelineNResult b = CalcDrivelineN(general);
        QVERIFY(a.ok && b.ok);
        QCOMPARE(int(b.axes.size()), 3);
        QCOMPARE(int(b.intermediates.size()), 1);
        const DrivelineIntermediateFigures& m = b.intermediates[0];
        const std::pair<double, double> same[] = {
            {a.outputAxis.x, b.axes[2].x},
            {a.outputAxis.y, b.axes[2].y},
            {a.outputAxis.z, b.axes[2].z},
            {a.intermediateAxis.z, b.axes[1].z},
            {a.beta1Deg, b.joints[0].betaDeg},
            {a.beta2Deg, b.joints[1].betaDeg},
            {a.plane1Deg, b.joints[0].planeDeg},
            {a.plane2Deg, b.joints[1].planeDeg},
            {a.torsional, b.torsional},
            {a.inertiaDriving, m.inertiaDriving},
            {a.inertiaDriven, m.inertiaDriven},
            {a.fluctuation, b.fluctuation},
            {a.w3Max, b.wOutMax},
            {a.w3Min, b.wOutMin},
            {a.equivalentAngleDeg, b.equivalentAngleDeg},
            {a.optimalPhaseDeg, m.optimalPhaseDeg},
            {a.optimalFluctuation, b.optimalFluctuation},
            {a.planarBetaEDeg, b.planarBetaEDeg},
            {a.planarBetaEffDeg, b.planarBetaEffDeg},
            {a.planarTorsional, b.planarTorsional},
            {a.planarInertiaDriving, m.planarInertiaDriving},
            {a.planarInertiaDriven, m.planarInertiaDriven},
            {a.planarFluctuation, b.planarFluctuation},
            {a.planarPhaseDeg, m.planarPhaseDeg},
        };
        for (const auto& [x, y] : same)
            QCOMPARE_NEAR(x, y, 1e-9);
        QCOMPARE(b.samples.size(), a.samples.size());
        for (std::size_t k = 0; k < a.samples.size(); ++k) {
            const DrivelineSample& s = a.samples[k];
            const DrivelineNSample& t = b.samples[k];
            for (auto [x, y] :
                 {std::pair{s.inputDeg, t.angleDeg[0]}, std::pair{s.intermediateDeg, t.angleDeg[1]},
                  std::pair{s.outputDeg, t.angleDeg[2]}, std::pair{s.w1, t.w[0]}, std::pair{s.w2, t.w[1]},
                  std::pair{s.w3, t.w[2]}, std::pair{s.e2, t.e[1]}, std::pair{s.e3, t.e[2]}})
                QCOMPARE_NEAR(x, y, 1e-9);
        }
        QCOMPARE_NEAR(DrivelineFluctuation(in, 21), DrivelineNFluctuation(general, {21}), 1e-15);
    }

    // Exact figures against the script, for two, three and four joints (the four-joint line given by its
    // shafts' angles in the vehicle, the input shaft inclined). The script's accelerations are second
    // differences (about 1e-8 of their value), hence the relative 1e-7. The planar βeff² is the
    // script's own sum of phasors.
    void exactFigures_data()
    {
        QTest::addColumn<DrivelineNInput>("in");
        QTest::addColumn<double>("fluct");
        QTest::addColumn<double>("torsional");
        QTest::addColumn<QList<double>>("inertia"); // driving and driven end of each intermediate shaft
        QTest::addColumn<double>("planarEff");
        QTest::newRow("two joints, angles-tab example")
            << line({{3, 0.6457628}, {4, 1.1457628}}, {0}) << 0.0024616450255590117 << 242.95499313395257
            << QList<double>{283.2083405450441, 520.7065294698408} << 0.002458378164841797;
        QTest::newRow("two joints, 8°/3° and 2°/6°")
            << line({{8, 3}, {2, 6}}, {0}) << 0.027561878568800435 << 2720.764891228634
            << QList<double>{2196.200156571448, 1203.3284950843931} << 0.027471393266622637;
        QTest::newRow("three joints, one dominant, phases 15° and −30°")
            << line({{9, 4}, {3, -2}, {2, 3}}, {15, -30}) << 0.03302329384322156 << 3260.156803952675
            << QList<double>{2915.72021857048, 390.6596257865126, 390.6596257865126, 390.6596261558015}
            << 0.03287660926897554;
        QTest::newRow("three joints, in phase")
            << line({{5, 2}, {4, -1}, {3, 3}}, {0, 0}) << 0.014116018892159077 << 1393.264617207251
            << QList<double>{871.95856092852, 511.3475904945334, 511.3475919859355, 540.6733389748878}
            << 0.014099261087425716;
        QTest::newRow("four joints from the truck's shafts, phases 10°, −25°, 40°")
            << fromShafts(kTruckShafts, {10, -25, 40}) << 0.011469445548809354 << 1132.0261262763167
            << QList<double>{729.6455802647424, 556.46762062101, 556.4676200574814,
                             797.3757590371022, 797.37575901722, 918.2061863728056}
            << 0.01145659928058847;
    }
    void exactFigures()
    {
        QFETCH(DrivelineNInput, in);
        QFETCH(double, fluct);
        QFETCH(double, torsional);
        QFETCH(QList<double>, inertia);
        QFETCH(double, planarEff);
        const DrivelineNResult r = CalcDrivelineN(in);
        QVERIFY2(r.ok, r.error.c_str());
        const int n = int(in.joints.size());
        QCOMPARE(int(r.joints.size()), n);
        QCOMPARE(int(r.intermediates.size()), n - 1);
        QCOMPARE_NEAR(r.fluctuation, fluct, 1e-9);
        QCOMPARE_NEAR(r.torsional, torsional, 1e-7 * torsional);
        for (int s = 0; s + 1 < n; ++s) {
            QCOMPARE_NEAR(r.intermediates[s].inertiaDriving, inertia[2 * s], 1e-7 * inertia[2 * s]);
            QCOMPARE_NEAR(r.intermediates[s].inertiaDriven, inertia[2 * s + 1], 1e-7 * inertia[2 * s + 1]);
        }
        QCOMPARE_NEAR(r.planarFluctuation, planarEff, 1e-15);
        QCOMPARE_NEAR(r.planarTorsional, kW1 * kW1 * planarEff, 1e-9);
        QCOMPARE_NEAR(r.planarBetaEffDeg, std::sqrt(planarEff) / kDeg, 1e-12);
        // By hand: each joint's true angle and its planar share ω1²·β², at both ends of the shafts.
        for (int k = 0; k < n; ++k) {
            const double beta = trueAngle(in.joints[k]);
            QCOMPARE_NEAR(r.joints[k].betaDeg, beta / kDeg, 1e-12);
            QCOMPARE_NEAR(r.joints[k].planarExcitation, kW1 * kW1 * beta * beta, 1e-9);
        }
        for (int s = 0; s + 1 < n; ++s) {
            QCOMPARE(r.intermediates[s].planarInertiaDriving, r.joints[s].planarExcitation);
            QCOMPARE(r.intermediates[s].planarInertiaDriven, r.joints[s + 1].planarExcitation);
        }
        QCOMPARE_NEAR(r.wOutMax - r.wOutMin, fluct * kW1, 1e-9 * kW1);
        // Whatever the joints, the output turns as behind one joint of the equivalent angle (header):
        // that joint's torsional figure (tst_calc_driveline checks the single joint's).
        DrivelineInput single;
        single.B1vDeg = r.equivalentAngleDeg;
        single.nPerMin = 3000;
        QCOMPARE_NEAR(CalcDriveline(single).torsional, r.torsional, 1e-9 * r.torsional);
    }

    // A bending plane lies in [0°, 180°) and reads no −0 where a component is a hair off an axis or −0
    // (the conversion from shaft angles gives Bh = −0 to a joint bending back in the side view). Expected
    // by hand: the plane of atan2(tan Bh, tan Bv), half a turn on being the same plane.
    void bendingPlaneRange_data()
    {
        QTest::addColumn<DrivelineJointAngles>("joint2");
        QTest::addColumn<double>("plane");
        QTest::newRow("a hair right of the vertical") << DrivelineJointAngles{5, -1e-16} << 0.0;
        QTest::newRow("side view, −0 in plan") << DrivelineJointAngles{5, -0.0} << 0.0;
        QTest::newRow("bending down, −0 in plan") << DrivelineJointAngles{-5, -0.0} << 0.0;
    }
    void bendingPlaneRange()
    {
        QFETCH(DrivelineJointAngles, joint2);
        QFETCH(double, plane);
        const DrivelineNResult r = CalcDrivelineN(line({{5, 0}, joint2}, {0}, 8));
        QVERIFY(r.ok);
        const double p = r.joints[1].planeDeg;
        QVERIFY2(p >= 0 && p < 180 && !std::signbit(p), qPrintable(QString::asprintf("%.17g", p)));
        const double apart = std::fabs(p - plane);
        QVERIFY2(std::min(apart, 180 - apart) < 1e-12, qPrintable(QString::asprintf("%.17g", p)));
    }

    // The single joint of a given fluctuation, tan β·sin β = F, to rounding however small F is. Reference:
    // tests/ref/drivelinen_ref.py equivalent (bisection of tan b sin b = F in 60-digit arithmetic); from
    // F = 1e-3 up the arc cosine of cos β the figure was once taken by agrees with it to 5e-14.
    void equivalentAngle_data()
    {
        QTest::addColumn<double>("fluctuation");
        QTest::addColumn<double>("betaDeg");
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("1e-16") << 1e-16 << 5.729577951308232e-07;
        QTest::newRow("1e-15") << 1e-15 << 1.8118516357615332e-06;
        QTest::newRow("1e-13") << 1e-13 << 1.8118516357615182e-05;
        QTest::newRow("1e-12") << 1e-12 << 5.729577951307755e-05;
        QTest::newRow("1e-10") << 1e-10 << 0.0005729577951260486;
        QTest::newRow("1e-6") << 1e-6 << 0.057295774738432954;
        QTest::newRow("angles-tab example") << 0.0024616450255590117 << 2.842144781430984;
        QTest::newRow("1") << 1.0 << 51.82729237298775;
        QTest::newRow("1000") << 1000.0 << 89.94270426823331;
        QTest::newRow("infinite") << double(INFINITY) << 90.0;
    }
    void equivalentAngle()
    {
        QFETCH(double, fluctuation);
        QFETCH(double, betaDeg);
        QCOMPARE_NEAR(DrivelineEquivalentAngleDeg(fluctuation), betaDeg, 1e-14 * betaDeg);
    }

    // A line that runs nearly uniformly (a Z pair a hair apart, in phase) reports the single joint of its
    // own fluctuation, at the given and the optimal phases: tan βe·sin βe is the fluctuation, by hand.
    void equivalentAngleOfNearlyUniformLines()
    {
        for (double apartDeg : {1e-4, 1e-7, 1e-10}) {
            const DrivelineNResult r = CalcDrivelineN(line({{5, 0}, {5 + apartDeg, 0}}, {0}, 8));
            QVERIFY(r.ok);
            const QByteArray where = QByteArray::number(apartDeg);
            QVERIFY2(r.fluctuation > 0 && r.fluctuation < 1e-6, where);
            for (auto [f, deg] : {std::pair{r.fluctuation, r.equivalentAngleDeg},
                                  std::pair{r.optimalFluctuation, r.optimalEquivalentAngleDeg}}) {
                const double b = deg * kDeg;
                QCOMPARE_NEAR(std::tan(b) * std::sin(b), f, 1e-13 * f, where);
            }
        }
    }

    // The four-joint truck line: geometry and the motion of every shaft at four instants of the turn
    // (script: angles from the crosses' constraints, speeds and accelerations from their differences).
    void fourJointGeometry()
    {
        const DrivelineNResult r = CalcDrivelineN(fromShafts(kTruckShafts, {10, -25, 40}, 360));
        QVERIFY(r.ok);
        const double betas[] = {4.923315773585074, 4.300179909047976, 5.146449485084943, 5.522053907701993};
        // The script's planes lie in (−180°, 180°]; a bending plane is the same half a turn on.
        const double planes[] = {23.985714667802654, 54.520104572812656, 29.07784104029365,
                                 5.186745841835905};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE_NEAR(r.joints[k].betaDeg, betas[k], 1e-12);
            QCOMPARE_NEAR(r.joints[k].planeDeg, planes[k], 1e-12);
        }
        const DrivelineVector axes[] = {{0.9986295347545738, 0, -0.052335956242943835},
                                        {0.9990487776442202, 0.034887552075126144, 0.02616101293518361},
                                        {0.9995051766276818, -0.02617296416316883, -0.01744642775412576},
                                        {0.997983344098407, 0.017419864068517383, 0.06103927619160099},
                                        {0.999352819624563, 0.00872121993318558, -0.03489816945503744}};
        QCOMPARE(int(r.axes.size()), 5);
        for (int s = 0; s < 5; ++s) {
            QCOMPARE_NEAR(r.axes[s].x, axes[s].x, 1e-14);
            QCOMPARE_NEAR(r.axes[s].y, axes[s].y, 1e-14);
            QCOMPARE_NEAR(r.axes[s].z, axes[s].z, 1e-14);
        }
    }

    void fourJointSamples_data()
    {
        QTest::addColumn<int>("theta"); // degrees, = sample index at 360 steps
        QTest::addColumn<int>("shaft");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("e");
        struct Row {
            int theta, shaft;
            double angle, w, e;
        };
        const Row rows[] = {
            {0, 1, 0.0, 315.3226627056064, 0.0}, // the arm in joint 1's plane: no acceleration
            {0, 2, -0.07976371141870837, 315.1834677939899, 553.3064585666511},
            {0, 3, -0.11937131733883095, 316.3820219753486, 831.6693854201388},
            {0, 4, -0.1473848298912966, 314.9465017192769, 1022.3275925749357},
            {50, 1, 50.104250718644515, 313.9556021269429, -717.6194633085499},
            {50, 2, 50.106053482511584, 314.841693043836, -732.1028549076418},
            {50, 3, 50.22019229675211, 315.0514399652918, -1523.2503400263472},
            {50, 4, 50.09727470225734, 315.6179489081599, -671.9349856805497},
            {135, 1, 134.89410707600769, 314.1571191697636, 729.6256414333617},
            {135, 2, 134.90692200350614, 313.2839241253799, 639.6681662639171},
            {135, 3, 134.79825512761906, 312.8491043324122, 1381.8107641991471},
            {135, 4, 134.92853801631384, 312.5434916870775, 491.5490866177899},
            {290, 1, 289.9320295268353, 313.27007307223744, 466.34957915144696},
            {290, 2, 290.0012532234884, 312.8155297969584, -7.570278524370074},
            {290, 3, 289.96139518396166, 311.63148249430674, 263.20327441825754},
            {290, 4, 290.0670169391803, 312.51657803803283, -455.2032075336834},
        };
        for (const Row& row : rows)
            QTest::addRow("%d°, shaft %d", row.theta, row.shaft)
                << row.theta << row.shaft << row.angle << row.w << row.e;
    }
    void fourJointSamples()
    {
        QFETCH(int, theta);
        QFETCH(int, shaft);
        QFETCH(double, angle);
        QFETCH(double, w);
        QFETCH(double, e);
        const DrivelineNResult r = CalcDrivelineN(fromShafts(kTruckShafts, {10, -25, 40}, 360));
        QVERIFY(r.ok);
        const DrivelineNSample& s = r.samples.at(theta);
        QCOMPARE_NEAR(s.inputDeg, double(theta), 1e-12);
        QCOMPARE_NEAR(s.angleDeg[shaft], angle, 1e-9);
        QCOMPARE_NEAR(s.w[shaft], w, 1e-9);
        QCOMPARE_NEAR(s.e[shaft], e, 1e-4); // the script's second difference carries about 1e-5
    }

    // Two Z pairs (or a Z pair and a W pair) with in-phase yokes run exactly uniformly whatever the phase
    // of the shaft between the pairs; the output axis by hand (the W pair bends on by twice its angle).
    void uniformFourJoints_data()
    {
        QTest::addColumn<DrivelineNInput>("in");
        QTest::addColumn<DrivelineVector>("outputAxis");
        QTest::newRow("two Z pairs in the side view")
            << line({{5, 0}, {5, 0}, {3, 0}, {3, 0}}, {0, 0, 0}) << DrivelineVector{1, 0, 0};
        QTest::newRow("two compound Z pairs, 37° between the pairs")
            << line({{4, 3}, {4, 3}, {2, -5}, {2, -5}}, {0, 37, 0}) << DrivelineVector{1, 0, 0};
        const double b = 2 * std::atan(std::hypot(std::tan(3 * kDeg), std::tan(1 * kDeg)));
        const double plane = std::atan2(std::tan(1 * kDeg), std::tan(3 * kDeg));
        QTest::newRow("Z pair and W pair, 360 steps")
            << line({{6, 2}, {6, 2}, {3, 1}, {-3, -1}}, {0, -61, 0}, 360)
            << DrivelineVector{std::cos(b), std::sin(b) * std::sin(plane), std::sin(b) * std::cos(plane)};
    }
    void uniformFourJoints()
    {
        QFETCH(DrivelineNInput, in);
        QFETCH(DrivelineVector, outputAxis);
        const DrivelineNResult r = CalcDrivelineN(in);
        QVERIFY(r.ok);
        QVERIFY2(r.fluctuation < 1e-9, qPrintable(QString::number(r.fluctuation)));
        QVERIFY2(r.torsional < 1e-9 * kW1 * kW1, qPrintable(QString::number(r.torsional)));
        QVERIFY(r.optimalFluctuation < 1e-9);
        // Of the whole family of uniform phasings, all in phase is the one returned.
        for (const DrivelineIntermediateFigures& s : r.intermediates)
            QCOMPARE(s.optimalPhaseDeg, 0.0);
        QCOMPARE_NEAR(r.axes[4].x, outputAxis.x, 1e-12);
        QCOMPARE_NEAR(r.axes[4].y, outputAxis.y, 1e-12);
        QCOMPARE_NEAR(r.axes[4].z, outputAxis.z, 1e-12);
        QCOMPARE(int(r.samples.size()), in.steps + 1);
        for (const DrivelineNSample& s : r.samples) {
            QCOMPARE_NEAR(s.angleDeg[4], s.inputDeg, 1e-9);
            QCOMPARE_NEAR(s.w[4], kW1, 1e-9 * kW1);
            QCOMPARE_NEAR(s.angleDeg[2], s.inputDeg, 1e-9); // the shaft between the pairs as well
        }
    }

    // A straight joint drops out: the line with joint k at zero gives the figures of the line without it
    // (see withoutJoint for the bending directions and the merged phase). The samples are compared where
    // joint 1 stays (it fixes where the turn starts).
    void straightJointDropsOut_data()
    {
        QTest::addColumn<DrivelineNInput>("full");
        QTest::addColumn<int>("k");
        const DrivelineNInput four = line({{4, 2}, {-3, 5}, {6, -1}, {2, 3}}, {20, -35, 50}, 180);
        for (int k = 1; k <= 4; ++k) {
            DrivelineNInput in = four;
            in.joints[k - 1] = {0, 0};
            QTest::addRow("four joints, joint %d straight", k) << in << k;
        }
        QTest::newRow("three joints, joint 2 straight")
            << line({{7, -2}, {0, 0}, {3, 4}}, {-15, 70}, 180) << 2;
    }
    void straightJointDropsOut()
    {
        QFETCH(DrivelineNInput, full);
        QFETCH(int, k);
        const DrivelineNInput reducedIn = withoutJoint(full, k);
        const DrivelineNResult a = CalcDrivelineN(full);
        const DrivelineNResult b = CalcDrivelineN(reducedIn);
        QVERIFY(a.ok && b.ok);
        const int n = int(full.joints.size());
        QCOMPARE_NEAR(a.fluctuation, b.fluctuation, 1e-12);
        QCOMPARE_NEAR(a.torsional, b.torsional, 1e-9 * b.torsional);
        QCOMPARE_NEAR(a.wOutMax, b.wOutMax, 1e-9);
        QCOMPARE_NEAR(a.wOutMin, b.wOutMin, 1e-9);
        QCOMPARE_NEAR(a.optimalFluctuation, b.optimalFluctuation, 1e-9);
        QCOMPARE_NEAR(a.planarFluctuation, b.planarFluctuation, 1e-15);
        QCOMPARE_NEAR(a.planarBetaEffDeg, b.planarBetaEffDeg, 1e-9);
        QCOMPARE_NEAR(a.axes[n].x, b.axes[n - 1].x, 1e-14);
        QCOMPARE_NEAR(a.axes[n].y, b.axes[n - 1].y, 1e-14);
        QCOMPARE_NEAR(a.axes[n].z, b.axes[n - 1].z, 1e-14);
        // Reduced joint j is full joint f(j); its shafts' ends are the full line's ends of those joints,
        // and the straight joint forces nothing on the shafts at its ends.
        auto f = [k](int j) { return j < k ? j : j + 1; };
        for (int j = 1; j <= n - 1; ++j)
            QCOMPARE_NEAR(a.joints[f(j) - 1].betaDeg, b.joints[j - 1].betaDeg, 1e-12);
        for (int j = 1; j <= n - 2; ++j) {
            const double driving = a.intermediates[f(j) - 1].inertiaDriving;
            const double driven = a.intermediates[f(j + 1) - 2].inertiaDriven;
            QCOMPARE_NEAR(driving, b.intermediates[j - 1].inertiaDriving, 1e-9 * driving);
            QCOMPARE_NEAR(driven, b.intermediates[j - 1].inertiaDriven, 1e-9 * driven);
        }
        if (k > 1)
            QCOMPARE_NEAR(a.intermediates[k - 2].inertiaDriven, 0.0, 1e-9);
        if (k < n)
            QCOMPARE_NEAR(a.intermediates[k - 1].inertiaDriving, 0.0, 1e-9);
        if (k == 1)
            return;
        for (std::size_t i = 0; i < a.samples.size(); ++i) {
            QCOMPARE_NEAR(a.samples[i].angleDeg[n], b.samples[i].angleDeg[n - 1], 1e-9);
            QCOMPARE_NEAR(a.samples[i].w[n], b.samples[i].w[n - 1], 1e-9);
            QCOMPARE_NEAR(a.samples[i].e[n], b.samples[i].e[n - 1], 1e-6);
        }
    }

    // The optimal phases of a compound three-joint line against the script's brute-force grid over both
    // phases (5°, then nested grids down to 0.0005°), against the closed form by hand, and the script,
    // given the program's phases, confirming the residual. Where one joint dominates the minimum is
    // smooth and unique and the grid reaches it to 1e-12; where the joints can cancel the output runs
    // uniformly at a sharp minimum (one of two mirror phasings), which the grid only approaches: the
    // program must do at least as well.
    void threeJointOptimum_data()
    {
        QTest::addColumn<DrivelineNInput>("in");
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<double>("bruteResidual");
        QTest::addColumn<double>("brutePhase1");
        QTest::addColumn<double>("brutePhase2");
        QTest::addColumn<double>("givenPhase1"); // the program's phases as given to the script
        QTest::addColumn<double>("givenPhase2");
        QTest::addColumn<double>("confirmed"); // the script's fluctuation at them
        QTest::newRow("one joint dominant")
            << line({{9, 4}, {3, -2}, {2, 3}}, {15, -30}) << true << 0.021618946735353473 << 57.4985
            << -0.0005 << 57.498128339600 << -0.000017439266 << 0.021618946734654587;
        QTest::newRow("joints that cancel")
            << line({{5, 2}, {4, -1}, {3, 3}}, {0, 0}) << false << 5.017421678132905e-08 << 53.3325
            << -3.052 // the script's grid runs over [0°, 180°): 176.948°
            << 53.332383371021 << -3.052083784915 << 2.5917046286849654e-12;
    }
    void threeJointOptimum()
    {
        QFETCH(DrivelineNInput, in);
        QFETCH(bool, smooth);
        QFETCH(double, bruteResidual);
        QFETCH(double, brutePhase1);
        QFETCH(double, brutePhase2);
        QFETCH(double, givenPhase1);
        QFETCH(double, givenPhase2);
        QFETCH(double, confirmed);
        const DrivelineNResult r = CalcDrivelineN(in);
        QVERIFY(r.ok);
        const double phase1 = r.intermediates[0].optimalPhaseDeg, phase2 = r.intermediates[1].optimalPhaseDeg;
        QCOMPARE_NEAR(r.optimalFluctuation, closedFormOptimum(in.joints), 1e-12);
        if (smooth)
            QCOMPARE_NEAR(r.optimalFluctuation, bruteResidual, 1e-9);
        else
            QVERIFY(r.optimalFluctuation <= bruteResidual + 1e-12);
        QCOMPARE_NEAR(phase1, brutePhase1, 0.001);
        QCOMPARE_NEAR(phase2, brutePhase2, 0.001);
        QCOMPARE_NEAR(phase1, givenPhase1, 1e-6);
        QCOMPARE_NEAR(phase2, givenPhase2, 1e-6);
        QCOMPARE_NEAR(r.optimalFluctuation, confirmed, 1e-9);
        QVERIFY(r.optimalFluctuation < r.fluctuation);
        // At the optimum the whole turn follows the residual, and the same input gives the same phases.
        in.phaseDeg = {phase1, phase2};
        const DrivelineNResult again = CalcDrivelineN(in);
        QCOMPARE_NEAR(again.fluctuation, r.optimalFluctuation, 1e-12);
        QCOMPARE_NEAR(DrivelineNFluctuation(in, in.phaseDeg), r.optimalFluctuation, 1e-12);
        QCOMPARE(again.intermediates[0].optimalPhaseDeg, phase1);
        QCOMPARE(again.intermediates[1].optimalPhaseDeg, phase2);
    }

    // The search reaches the least fluctuation any phasing can leave (closed form by hand) for random
    // lines of two to four joints (fixed seed), at any starting phases: no local minimum stops it.
    void optimumOfRandomLines()
    {
        std::mt19937 rng(77);
        std::uniform_real_distribution<double> component(-20, 20), phase(-90, 90);
        for (int i = 0; i < 60; ++i) {
            const int n = kDrivelineMinJoints + i % 3;
            DrivelineNInput in = line({}, {}, 8);
            for (int k = 0; k < n; ++k)
                in.joints.push_back({component(rng), component(rng)});
            for (int k = 0; k + 1 < n; ++k)
                in.phaseDeg.push_back(phase(rng));
            const DrivelineNResult r = CalcDrivelineN(in);
            QVERIFY(r.ok);
            QCOMPARE_NEAR(r.optimalFluctuation, closedFormOptimum(in.joints), 1e-9);
        }
    }

    // Joints in one plane, 3° to 10°: the planar βE is the industry formula (signs alternating over
    // in-phase yokes; a yoke at 90° keeps the sign, by hand), and the exact fluctuation (script, and the
    // closed form 2·sinh|Σ ±ℓk| by hand) lies above βE² by the known share |Σ ±βk⁴| / (6·|Σ ±βk²|).
    void planarAgainstIndustry_data()
    {
        QTest::addColumn<QList<double>>("betas"); // degrees, side view
        QTest::addColumn<QList<double>>("phases");
        QTest::addColumn<QList<double>>("signs"); // of each joint's term, by hand
        QTest::addColumn<double>("exact");        // script
        QTest::newRow("10°, 6°, 3°") << QList<double>{10, 6, 3} << QList<double>{0, 0}
                                     << QList<double>{1, -1, 1} << 0.02237461106469052;
        QTest::newRow("3°, 10°, 8°") << QList<double>{3, 10, 8} << QList<double>{0, 0}
                                     << QList<double>{1, -1, 1} << 0.00831568450698772;
        QTest::newRow("10°, 6°, 8°, 3°") << QList<double>{10, 6, 8, 3} << QList<double>{0, 0, 0}
                                         << QList<double>{1, -1, 1, -1} << 0.03644973307441002;
        QTest::newRow("5°, 10°, 3°, 7°") << QList<double>{5, 10, 3, 7} << QList<double>{0, 0, 0}
                                         << QList<double>{1, -1, 1, -1} << 0.0352150851273455;
        QTest::newRow("4°, 3°, 4°, 3°") << QList<double>{4, 3, 4, 3} << QList<double>{0, 0, 0}
                                        << QList<double>{1, -1, 1, -1} << 0.00427006844838651;
        QTest::newRow("10°, 6°, 3°, shaft 1's yokes at 90°")
            << QList<double>{10, 6, 3} << QList<double>{90, 0} << QList<double>{1, 1, -1}
            << 0.038863626864227285;
    }
    void planarAgainstIndustry()
    {
        QFETCH(QList<double>, betas);
        QFETCH(QList<double>, phases);
        QFETCH(QList<double>, signs);
        QFETCH(double, exact);
        Joints joints;
        for (double b : betas)
            joints.push_back({b, 0});
        const DrivelineNResult r =
            CalcDrivelineN(line(joints, std::vector<double>(phases.begin(), phases.end())));
        QVERIFY(r.ok);
        double industry = 0, given = 0, fourth = 0, ellSum = 0;
        for (int k = 0; k < betas.size(); ++k) {
            const double b = betas[k] * kDeg;
            industry += (k % 2 == 0 ? 1 : -1) * b * b;
            given += signs[k] * b * b;
            fourth += signs[k] * b * b * b * b;
            ellSum += signs[k] * ell(b);
        }
        QCOMPARE_NEAR(r.planarBetaEDeg, std::sqrt(std::fabs(industry)) / kDeg, 1e-12);
        QCOMPARE_NEAR(r.planarBetaEffDeg, std::sqrt(std::fabs(given)) / kDeg, 1e-12);
        QCOMPARE_NEAR(r.planarFluctuation, std::fabs(given), 1e-15);
        QCOMPARE_NEAR(r.planarTorsional, kW1 * kW1 * std::fabs(given), 1e-9);
        QCOMPARE_NEAR(r.fluctuation, exact, 1e-9);
        QCOMPARE_NEAR(r.fluctuation, 2 * std::sinh(std::fabs(ellSum)), 1e-12);
        const double share = std::fabs(fourth) / (6 * std::fabs(given));
        QCOMPARE_NEAR(r.fluctuation / r.planarFluctuation - 1, share, 0.1 * share);
    }

    // Shaft angles -> joint components -> shaft angles, and the other way, for random lines (fixed seed):
    // exact to rounding. Components within ±12° keep four joints bending one way short of turning a
    // shaft back against the power flow (which the conversion refuses).
    void shaftAnglesRoundTrip()
    {
        std::mt19937 rng(20240611);
        std::uniform_real_distribution<double> component(-12, 12), shaft(-15, 15), input(-10, 10);
        std::uniform_int_distribution<int> count(kDrivelineMinJoints, kDrivelineMaxJoints);
        double worst = 0;
        for (int i = 0; i < 2000; ++i) {
            const int n = count(rng);
            Joints joints(n);
            for (DrivelineJointAngles& j : joints)
                j = {component(rng), component(rng)};
            const DrivelineShaftAngles in{input(rng), input(rng)};
            const DrivelineShaftLayout shafts = DrivelineShaftsFromJoints(in, joints);
            QVERIFY(shafts.ok);
            QCOMPARE(int(shafts.shafts.size()), n + 1);
            const DrivelineJointLayout back = DrivelineJointsFromShafts(shafts.shafts);
            QVERIFY(back.ok);
            worst = std::max({worst, std::fabs(back.inputShaft.slopeDeg - in.slopeDeg),
                              std::fabs(back.inputShaft.planDeg - in.planDeg)});
            for (int k = 0; k < n; ++k)
                worst = std::max({worst, std::fabs(back.joints[k].BvDeg - joints[k].BvDeg),
                                  std::fabs(back.joints[k].BhDeg - joints[k].BhDeg)});

            Shafts measured(n + 1);
            for (DrivelineShaftAngles& s : measured)
                s = {shaft(rng), shaft(rng)};
            const DrivelineJointLayout j = DrivelineJointsFromShafts(measured);
            QVERIFY(j.ok);
            const DrivelineShaftLayout again = DrivelineShaftsFromJoints(j.inputShaft, j.joints);
            QVERIFY(again.ok);
            for (int s = 0; s <= n; ++s)
                worst = std::max({worst, std::fabs(again.shafts[s].slopeDeg - measured[s].slopeDeg),
                                  std::fabs(again.shafts[s].planDeg - measured[s].planDeg)});
        }
        QVERIFY2(worst < 1e-12, qPrintable(QString::number(worst)));
    }

    // The conventions: by hand where the line lies in one view (rotations in one plane add up), the
    // script's rotation matrices for compound lines.
    void shaftAngles_data()
    {
        QTest::addColumn<DrivelineShaftAngles>("input");
        QTest::addColumn<Joints>("joints");
        QTest::addColumn<Shafts>("shafts");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("joint 1 rising in the side view, a Z pair")
            << DrivelineShaftAngles{} << Joints{{5, 0}, {5, 0}} << Shafts{{0, 0}, {5, 0}, {0, 0}} << 1e-13;
        QTest::newRow("joint 1 to the left in plan, a Z pair")
            << DrivelineShaftAngles{} << Joints{{0, 3}, {0, 3}} << Shafts{{0, 0}, {0, 3}, {0, 0}} << 1e-13;
        QTest::newRow("W arrangement")
            << DrivelineShaftAngles{} << Joints{{5, 0}, {-5, 0}} << Shafts{{0, 0}, {5, 0}, {10, 0}} << 1e-13;
        QTest::newRow("inclined input shaft, joints in its side view")
            << DrivelineShaftAngles{3, 0} << Joints{{2, 0}, {2, 0}, {-4, 0}}
            << Shafts{{3, 0}, {5, 0}, {3, 0}, {-1, 0}} << 1e-13;
        QTest::newRow("compound, input shaft inclined (script)")
            << DrivelineShaftAngles{2, -1} << Joints{{6, 2}, {3, -4}, {-5, 1}, {2.5, 3.5}}
            << Shafts{{2, -1},
                      {7.996673603837282, 1.0067434105703201},
                      {4.991345231642857, 5.008098212312793},
                      {-0.038095613746734376, 5.951090585910669},
                      {-2.495521587925393, 2.422923164661259}}
            << 1e-12;
        QTest::newRow("the truck's shafts (script)") << DrivelineShaftAngles{-3, 0}
                                                     << Joints{{4.5, 2.0054924451368232},
                                                               {2.4990096659035204, 3.503934198376057},
                                                               {4.500647951049544, 2.5063096333310706},
                                                               {5.499581869850589, 0.5007445046024033}}
                                                     << kTruckShafts << 1e-12;
    }
    void shaftAngles()
    {
        QFETCH(DrivelineShaftAngles, input);
        QFETCH(Joints, joints);
        QFETCH(Shafts, shafts);
        QFETCH(double, tolerance);
        const DrivelineShaftLayout s = DrivelineShaftsFromJoints(input, joints);
        QVERIFY(s.ok);
        QCOMPARE(s.shafts.size(), shafts.size());
        for (std::size_t k = 0; k < shafts.size(); ++k) {
            QCOMPARE_NEAR(s.shafts[k].slopeDeg, shafts[k].slopeDeg, tolerance);
            QCOMPARE_NEAR(s.shafts[k].planDeg, shafts[k].planDeg, tolerance);
        }
        const DrivelineJointLayout j = DrivelineJointsFromShafts(shafts);
        QVERIFY(j.ok);
        QCOMPARE(j.joints.size(), joints.size());
        for (std::size_t k = 0; k < joints.size(); ++k) {
            QCOMPARE_NEAR(j.joints[k].BvDeg, joints[k].BvDeg, tolerance);
            QCOMPARE_NEAR(j.joints[k].BhDeg, joints[k].BhDeg, tolerance);
        }
    }

    // The input shaft's own angles turn the line rigidly: the kinematics stay, the axes turn with it.
    void inputShaftTurnsTheLineRigidly()
    {
        DrivelineNInput level = line({{4, 2}, {-3, 5}, {6, -1}}, {20, -35}, 90);
        DrivelineNInput tilted = level;
        tilted.inputShaft = {-4, 7};
        const DrivelineNResult a = CalcDrivelineN(level);
        const DrivelineNResult b = CalcDrivelineN(tilted);
        QVERIFY(a.ok && b.ok);
        QCOMPARE(b.fluctuation, a.fluctuation);
        QCOMPARE(b.torsional, a.torsional);
        QCOMPARE(b.optimalFluctuation, a.optimalFluctuation);
        for (std::size_t i = 0; i < a.samples.size(); ++i)
            QCOMPARE(b.samples[i].w[3], a.samples[i].w[3]);
        const double t = std::tan(-4 * kDeg), p = std::tan(7 * kDeg), norm = std::sqrt(1 + t * t + p * p);
        QCOMPARE_NEAR(b.axes[0].x, 1 / norm, 1e-15);
        QCOMPARE_NEAR(b.axes[0].y, p / norm, 1e-15);
        QCOMPARE_NEAR(b.axes[0].z, t / norm, 1e-15);
        for (int s = 0; s < 3; ++s) {
            auto dot = [](const DrivelineVector& u, const DrivelineVector& v) {
                return u.x * v.x + u.y * v.y + u.z * v.z;
            };
            QCOMPARE_NEAR(dot(b.axes[s], b.axes[s + 1]), dot(a.axes[s], a.axes[s + 1]), 1e-15);
        }
    }

    // Steep joints stay finite and every shaft's angle runs on without a jump; standing still leaves the
    // geometry's fluctuation.
    void steepAndStill()
    {
        const DrivelineNResult steep =
            CalcDrivelineN(line({{50, 30}, {-40, 20}, {35, -45}, {20, 50}}, {33, -70, 5}));
        QVERIFY(steep.ok);
        QVERIFY(std::isfinite(steep.torsional) && std::isfinite(steep.optimalFluctuation));
        for (int s = 1; s <= 4; ++s) {
            for (std::size_t k = 1; k < steep.samples.size(); ++k)
                QVERIFY(steep.samples[k].angleDeg[s] > steep.samples[k - 1].angleDeg[s]);
            QCOMPARE_NEAR(steep.samples.back().angleDeg[s] - steep.samples.front().angleDeg[s], 360.0, 1e-9);
        }
        QCOMPARE_NEAR(steep.optimalFluctuation, closedFormOptimum({{50, 30}, {-40, 20}, {35, -45}, {20, 50}}),
                      1e-9);

        DrivelineNInput still = line({{9, 4}, {3, -2}, {2, 3}}, {15, -30});
        still.nPerMin = 0;
        const DrivelineNResult r = CalcDrivelineN(still);
        QVERIFY(r.ok);
        QCOMPARE(r.torsional, 0.0);
        QCOMPARE(r.intermediates[1].inertiaDriven, 0.0);
        QCOMPARE(r.samples.at(10).w[3], 0.0);
        QCOMPARE_NEAR(r.fluctuation, 0.03302329384322156, 1e-9); // as exactFigures
    }

    void refusedInputs_data()
    {
        QTest::addColumn<DrivelineNInput>("in");
        const DrivelineNInput ok = line({{5, 0}, {5, 0}, {3, 1}}, {0, 10});
        DrivelineNInput in = line({{5, 0}}, {});
        QTest::newRow("one joint") << in;
        in = line({{5, 0}, {5, 0}, {3, 1}, {1, 1}, {2, 2}}, {0, 0, 0, 0});
        QTest::newRow("five joints") << in;
        in = ok;
        in.phaseDeg = {0};
        QTest::newRow("a phase missing") << in;
        in = ok;
        in.joints[2].BhDeg = 90;
        QTest::newRow("a component of 90°") << in;
        in = ok;
        in.joints[1].BvDeg = std::nan("");
        QTest::newRow("a component not a number") << in;
        in = ok;
        in.inputShaft.slopeDeg = -90;
        QTest::newRow("the input shaft upright") << in;
        in = ok;
        in.phaseDeg[1] = INFINITY;
        QTest::newRow("infinite phase") << in;
        in = ok;
        in.nPerMin = std::nan("");
        QTest::newRow("speed not a number") << in;
        in = ok;
        in.steps = 3;
        QTest::newRow("3 steps") << in;
        in.steps = INT_MAX; // would ask for some 275 GB of samples
        QTest::newRow("INT_MAX steps") << in;
    }
    void refusedInputs()
    {
        QFETCH(DrivelineNInput, in);
        const DrivelineNResult r = CalcDrivelineN(in);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.empty());
        QVERIFY(r.samples.empty());
        QVERIFY(r.intermediates.empty());
    }

    // The most samples a turn are taken, one more is refused in words of its own (not the few-steps
    // refusal).
    void mostSteps()
    {
        DrivelineNInput in = line({{5, 0}, {5, 0}, {3, 1}}, {0, 10}, kDrivelineMaxSteps);
        const DrivelineNResult most = CalcDrivelineN(in);
        QVERIFY2(most.ok, most.error.c_str());
        QCOMPARE(int(most.samples.size()), kDrivelineMaxSteps + 1);
        QCOMPARE_NEAR(most.samples.back().inputDeg, 360.0, 1e-12);

        in.steps = kDrivelineMaxSteps + 1;
        const DrivelineNResult more = CalcDrivelineN(in);
        QVERIFY(!more.ok);
        QVERIFY(more.samples.empty());
        in.steps = kDrivelineMinSteps - 1;
        const std::string few = CalcDrivelineN(in).error;
        QVERIFY(!more.error.empty() && !few.empty());
        QVERIFY(more.error != few);
    }

    // The fluctuation alone refuses what the analysis refuses, but reads neither the speed nor the steps.
    void fluctuationRefuses()
    {
        DrivelineNInput in = line({{5, 0}, {5, 0}, {3, 1}}, {0, 10});
        in.nPerMin = std::nan("");
        in.steps = 0;
        QVERIFY(std::isfinite(DrivelineNFluctuation(in, {0, 10})));
        QVERIFY(std::isnan(DrivelineNFluctuation(in, {0})));
        QVERIFY(std::isnan(DrivelineNFluctuation(in, {0, NAN})));
        in.joints[0].BvDeg = 90;
        QVERIFY(std::isnan(DrivelineNFluctuation(in, {0, 10})));
    }

    void refusedLayouts()
    {
        QVERIFY(!DrivelineJointsFromShafts({{0, 0}, {1, 0}}).ok);
        QVERIFY(!DrivelineJointsFromShafts(Shafts(6)).ok);
        QVERIFY(!DrivelineJointsFromShafts({{0, 0}, {90, 0}, {0, 0}}).ok);
        QVERIFY(!DrivelineJointsFromShafts({{0, 0}, {0, std::nan("")}, {0, 0}}).ok);
        // Shafts of 80° up and 80° down meet at 160°: no joint bends so far.
        const DrivelineJointLayout bent = DrivelineJointsFromShafts({{0, 0}, {80, 0}, {-80, 0}});
        QVERIFY(!bent.ok);
        QVERIFY(!bent.error.empty());
        // Two joints of 60° bending on (the second bends back from its shaft's frame): the output would
        // run against the power flow.
        const DrivelineShaftLayout back = DrivelineShaftsFromJoints({}, {{60, 0}, {-60, 0}});
        QVERIFY(!back.ok);
        QVERIFY(back.shafts.empty());
        QVERIFY(!DrivelineShaftsFromJoints({}, {{5, 0}}).ok);
        QVERIFY(!DrivelineShaftsFromJoints({0, 95}, {{5, 0}, {5, 0}}).ok);
    }

    // Every end of every intermediate shaft is judged on its own; at the limit is within, NaN never.
    void verdicts_data()
    {
        QTest::addColumn<double>("torsional");
        QTest::addColumn<QList<double>>("ends"); // driving, driven of shafts 1, 2, 3
        QTest::addColumn<QList<bool>>("ok");     // torsional, then the ends
        QTest::newRow("all within, two at their limits")
            << 300.0 << QList<double>{999.9, 1000, 0, 10, 500, 1}
            << QList<bool>{true, true, true, true, true, true, true};
        QTest::newRow("shaft 2's driven end above")
            << 299.9 << QList<double>{999.9, 999.9, 999.9, 1000.1, 999.9, 999.9}
            << QList<bool>{true, true, true, true, false, true, true};
        QTest::newRow("torsional above, shaft 3's driving end not a number")
            << 300.1 << QList<double>{0, 0, 0, 0, std::nan(""), 0}
            << QList<bool>{false, true, true, true, true, false, true};
    }
    void verdicts()
    {
        QFETCH(double, torsional);
        QFETCH(QList<double>, ends);
        QFETCH(QList<bool>, ok);
        DrivelineNResult r;
        r.torsional = torsional;
        for (int s = 0; s < 3; ++s) {
            DrivelineIntermediateFigures f;
            f.inertiaDriving = ends[2 * s];
            f.inertiaDriven = ends[2 * s + 1];
            r.intermediates.push_back(f);
        }
        const DrivelineNVerdicts v = JudgeDrivelineN(r, DrivelineLimits{});
        QCOMPARE(v.torsionalOk, ok[0]);
        QCOMPARE(int(v.intermediates.size()), 3);
        for (int s = 0; s < 3; ++s) {
            QCOMPARE(v.intermediates[s].drivingOk, ok[1 + 2 * s]);
            QCOMPARE(v.intermediates[s].drivenOk, ok[2 + 2 * s]);
        }
    }
};

QTEST_APPLESS_MAIN(TestDrivelineN)
#include "tst_calc_drivelinen.moc"
