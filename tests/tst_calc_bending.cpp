// Bending critical speeds of one-, two- and three-piece lines: the dense generalised eigen-solver, the
// beam model against closed forms, the single-tube figure, the verdicts.
// Reference values: printed by tests/ref/bending_ref.py (closed forms and frequency equations solved
// there: the pinned–pinned tube, Euler–Bernoulli and Timoshenko; the two-span continuous beam's
// transcendental equation; two pieces on a hinge over a spring, its symmetric modes' equation and both
// limits), or worked by hand where the row says so. The tube is 90 × 3 mm steel (210 GPa, 7850 kg/m³,
// ν 0.3) unless a row says otherwise.

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bendingcritical.h"
#include "criticalspeed.h"
#include "generalizedeigen.h"
#include "support/near.h"

namespace {

constexpr double kPi = std::numbers::pi;

BendingTube tube(double lengthMm, double outerMm = 90, double wallMm = 3)
{
    BendingTube t;
    t.lengthMm = lengthMm;
    t.outerDiameterMm = outerMm;
    t.wallMm = wallMm;
    return t;
}

BendingCriticalInput eulerBernoulli(std::vector<BendingTube> pieces,
                                    std::vector<BendingCentreBearing> bearings = {})
{
    BendingCriticalInput in;
    in.pieces = std::move(pieces);
    in.bearings = std::move(bearings);
    in.shear = false;
    in.rotaryInertia = false;
    return in;
}

double radPerS(const BendingCriticalMode& m)
{
    return m.hz * 2 * kPi;
}

// The chain of n unit masses on unit springs between two walls: eigenvalues 2 − 2·cos(jπ/(n + 1)).
std::vector<double> chain(int n)
{
    std::vector<double> a(std::size_t(n) * n, 0.0);
    for (int i = 0; i < n; ++i) {
        a[i * n + i] = 2;
        if (i + 1 < n)
            a[i * n + i + 1] = a[(i + 1) * n + i] = -1;
    }
    return a;
}

// B·A·Bᵀ for a fixed lower triangular B with a positive diagonal: the pencil (B·A·Bᵀ, B·Bᵀ) has A's
// eigenvalues (φ = B⁻ᵀ·x), with a full, far from diagonal M.
std::vector<double> congruent(const std::vector<double>& a, int n)
{
    std::vector<double> b(std::size_t(n) * n, 0.0), ba(b.size(), 0.0), out(b.size(), 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j)
            b[i * n + j] = i == j ? 1.5 + 0.1 * i : std::sin(1.0 + i * 7 + j * 3);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k)
                ba[i * n + j] += b[i * n + k] * a[k * n + j];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k)
                out[i * n + j] += ba[i * n + k] * b[j * n + k];
    return out;
}

std::vector<double> identity(int n)
{
    std::vector<double> a(std::size_t(n) * n, 0.0);
    for (int i = 0; i < n; ++i)
        a[i * n + i] = 1;
    return a;
}

} // namespace

Q_DECLARE_METATYPE(BendingCriticalInput)
Q_DECLARE_METATYPE(std::vector<double>)

class TestBending : public QObject {
    Q_OBJECT
private slots:
    // The solver on pencils whose eigenvalues are known: the spring chain (closed form above), carried
    // through a congruence so M is full; a spectrum with a value three times over (two equal pieces on
    // a stiff bearing give double roots). Every pair's residual and the vectors' M-orthonormality too.
    void eigenSolver_data()
    {
        QTest::addColumn<std::vector<double>>("A");
        QTest::addColumn<int>("n");
        QTest::addColumn<std::vector<double>>("expected");
        std::vector<double> chainValues;
        for (int j = 1; j <= 6; ++j)
            chainValues.push_back(2 - 2 * std::cos(j * kPi / 41));
        QTest::newRow("spring chain of 40") << chain(40) << 40 << chainValues;
        // diag(3, 1, 1, 5, 1, 2): 1 three times, then 2, 3 (by hand)
        std::vector<double> d(36, 0.0);
        const double diag[] = {3, 1, 1, 5, 1, 2};
        for (int i = 0; i < 6; ++i)
            d[i * 6 + i] = diag[i];
        QTest::newRow("triple root") << d << 6 << std::vector<double>{1, 1, 1, 2, 3};
        QTest::newRow("1 × 1") << std::vector<double>{4} << 1 << std::vector<double>{4};
    }
    void eigenSolver()
    {
        QFETCH(std::vector<double>, A);
        QFETCH(int, n);
        QFETCH(std::vector<double>, expected);
        const std::vector<double> K = congruent(A, n), M = congruent(identity(n), n);
        const int count = int(expected.size());
        const GeneralizedEigen e = LowestGeneralizedEigen(K, M, n, count);
        QVERIFY(e.ok);
        QCOMPARE(int(e.values.size()), count);
        for (int m = 0; m < count; ++m) {
            QCOMPARE_NEAR(e.values[m], expected[m], 1e-11, QByteArray::number(m));
            const std::vector<double>& phi = e.vectors[m];
            for (int i = 0; i < n; ++i) { // (K − λ·M)·φ = 0
                double r = 0;
                for (int j = 0; j < n; ++j)
                    r += (K[i * n + j] - e.values[m] * M[i * n + j]) * phi[j];
                QCOMPARE_NEAR(r, 0.0, 1e-9);
            }
            for (int l = 0; l <= m; ++l) { // φlᵀ·M·φm = δ
                double s = 0;
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j)
                        s += e.vectors[l][i] * M[i * n + j] * phi[j];
                QCOMPARE_NEAR(s, l == m ? 1.0 : 0.0, 1e-10);
            }
        }
    }

    void eigenSolverRefuses()
    {
        // M indefinite (by hand: its second pivot is 1 − 4 < 0), a count beyond n, sizes that disagree.
        QVERIFY(!LowestGeneralizedEigen({2, 0, 0, 2}, {1, 2, 2, 1}, 2, 1).ok);
        QVERIFY(!LowestGeneralizedEigen({2, 0, 0, 2}, {1, 0, 0, 1}, 2, 3).ok);
        QVERIFY(!LowestGeneralizedEigen({2, 0, 0, 2}, {1, 0, 0}, 2, 1).ok);
    }

    // One tube on pinned ends against the closed forms of the script (Timoshenko: the lower root of the
    // quadratic in ω² the sine mode gives; Euler–Bernoulli: (nπ/L)²·√(EI/ρA)), at the default mesh of 24
    // elements. Tolerance: the mesh's error (meshConvergence), 2e-5 of the figure for Euler–Bernoulli
    // (h⁴), 3e-3 with shear (h², the third mode of the shortest tube the worst).
    void pinnedTube_data()
    {
        QTest::addColumn<BendingCriticalInput>("in");
        QTest::addColumn<std::vector<double>>("omega"); // rad/s, modes 1 to 3
        QTest::addColumn<double>("tolerance");          // relative
        BendingCriticalInput shortTube;
        shortTube.pieces = {tube(900)};
        QTest::newRow("Timoshenko, L/D 10")
            << shortTube << std::vector<double>{1877.424313, 6901.731767, 13894.5805} << 3e-3;
        BendingCriticalInput longTube;
        longTube.pieces = {tube(2700)};
        QTest::newRow("Timoshenko, L/D 30")
            << longTube << std::vector<double>{214.7072979, 849.3783095, 1877.424313} << 3e-3;
        BendingTube alu = tube(800, 60, 8);
        alu.modulusGPa = 70;
        alu.densityKgPerM3 = 2700;
        alu.poissonRatio = 0.33;
        BendingCriticalInput thick;
        thick.pieces = {alu};
        QTest::newRow("Timoshenko, thick aluminium tube")
            << thick << std::vector<double>{1438.546456, 5515.443011, 11663.31004} << 3e-3;
        QTest::newRow("Euler–Bernoulli, L/D 10")
            << eulerBernoulli({tube(900)}) << std::vector<double>{1939.643219, 7758.572876, 17456.78897}
            << 2e-5;
        // Masses at pinned ends do not move (the same figures as without them).
        BendingTube massive = tube(900);
        massive.frontJointMassKg = massive.rearJointMassKg = 8;
        QTest::newRow("Euler–Bernoulli, joint masses at the pinned ends")
            << eulerBernoulli({massive}) << std::vector<double>{1939.643219, 7758.572876, 17456.78897}
            << 2e-5;
    }
    void pinnedTube()
    {
        QFETCH(BendingCriticalInput, in);
        QFETCH(std::vector<double>, omega);
        QFETCH(double, tolerance);
        const BendingCriticalResult r = CalcBendingCritical(in);
        QVERIFY2(r.ok, r.error.c_str());
        QCOMPARE(int(r.modes.size()), 3);
        for (int m = 0; m < 3; ++m) {
            QCOMPARE_NEAR(radPerS(r.modes[m]), omega[m], tolerance * omega[m], QByteArray::number(m + 1));
            QCOMPARE_NEAR(r.modes[m].nPerMin, omega[m] * 30 / kPi, tolerance * omega[m] * 30 / kPi);
        }
        // The first mode is the half sine (the nodes' deflections, the largest +1).
        const double L = in.pieces[0].lengthMm;
        for (std::size_t i = 0; i < r.xMm.size(); ++i)
            QCOMPARE_NEAR(r.modes[0].deflection[i], std::sin(kPi * r.xMm[i] / L), 2e-4);
    }

    // The mesh's convergence, printed: Euler–Bernoulli cubics with consistent mass converge as h⁴ (each
    // halving cuts the error sixteen times), the shear part as h² (the shear strain is constant along an
    // element): four times. A mass or stiffness term wrong by a little still converges, but slower or to
    // another limit; so the rates and the limit extrapolated from the two finest meshes (Richardson, with
    // that rate) are checked against the script's exact roots (90 × 3, L 0.9 m, mode 3: 17456.78897 rad/s
    // Euler–Bernoulli, 13894.5805 Timoshenko; mode 1 Timoshenko 1877.424313).
    void meshConvergence_data()
    {
        QTest::addColumn<bool>("shear");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("exact");
        QTest::addColumn<double>("rate");
        QTest::newRow("Euler–Bernoulli, mode 3") << false << 2 << 17456.78897 << 16.0;
        QTest::newRow("Timoshenko, mode 3") << true << 2 << 13894.5805 << 4.0;
        QTest::newRow("Timoshenko, mode 1") << true << 0 << 1877.424313 << 4.0;
    }
    void meshConvergence()
    {
        QFETCH(bool, shear);
        QFETCH(int, mode);
        QFETCH(double, exact);
        QFETCH(double, rate);
        std::vector<double> omega, error;
        for (int elements : {6, 12, 24, 48}) {
            BendingCriticalInput in;
            in.pieces = {tube(900)};
            in.shear = in.rotaryInertia = shear;
            in.elementsPerPiece = elements;
            const BendingCriticalResult r = CalcBendingCritical(in);
            QVERIFY(r.ok);
            omega.push_back(radPerS(r.modes[mode]));
            error.push_back(omega.back() / exact - 1);
            qInfo("%2d elements: %.6f rad/s, off by %.3g", elements, omega.back(), error.back());
        }
        for (std::size_t k = 1; k < error.size(); ++k) {
            QVERIFY(error[k] > 0); // consistent mass: from above
            QVERIFY2(error[k - 1] / error[k] > 0.8 * rate && error[k - 1] / error[k] < 1.25 * rate,
                     qPrintable(QString::number(error[k - 1] / error[k])));
        }
        const double limit = (rate * omega[3] - omega[2]) / (rate - 1);
        QCOMPARE_NEAR(limit, exact, 2e-6 * exact);
    }

    // A one-piece line, Euler–Bernoulli, no joint masses, E/ρ of the single-tube constant: the same
    // figure as CalcCriticalSpeed to the tab's displayed 0.1 min⁻¹ (the tab's figure is the reference);
    // CompareWithSingleTube puts the default steel's share at √(210e9/7850/(15800/π)²) − 1 = 2.8413 %
    // (the script) and the rest on the model.
    void singleTubeFigure_data()
    {
        QTest::addColumn<double>("lengthMm");
        QTest::addColumn<double>("outerMm");
        QTest::addColumn<double>("wallMm");
        QTest::newRow("90 × 3, 1500 mm") << 1500.0 << 90.0 << 3.0;
        QTest::newRow("76 × 2, 2200 mm") << 2200.0 << 76.0 << 2.0;
        QTest::newRow("120 × 4, 1000 mm") << 1000.0 << 120.0 << 4.0;
        QTest::newRow("solid 30, 700 mm") << 700.0 << 30.0 << 14.99;
    }
    void singleTubeFigure()
    {
        QFETCH(double, lengthMm);
        QFETCH(double, outerMm);
        QFETCH(double, wallMm);
        CriticalSpeedInput tab;
        tab.nePerMin = 3000;
        tab.gearRatio = 1;
        tab.outerDiameterCm = outerMm / 10;
        tab.innerDiameterCm = (outerMm - 2 * wallMm) / 10;
        tab.lengthCm = lengthMm / 10;
        const double ncr = CalcCriticalSpeed(tab).ncr;

        BendingTube t = tube(lengthMm, outerMm, wallMm);
        t.densityKgPerM3 = 7850;
        t.modulusGPa = kCriticalSpeedSteelEOverRho * 7850 / 1e9;
        BendingCriticalInput in = eulerBernoulli({t});
        const BendingCriticalResult r = CalcBendingCritical(in);
        QVERIFY(r.ok);
        QCOMPARE_NEAR(r.modes[0].nPerMin, ncr, 0.05);

        BendingCriticalInput steel;
        steel.pieces = {tube(lengthMm, outerMm, wallMm)};
        const BendingCriticalResult s = CalcBendingCritical(steel);
        const BendingSingleTubeComparison c = CompareWithSingleTube(steel, s);
        QVERIFY(c.ok);
        QCOMPARE_NEAR(c.singleTubePerMin, ncr, 1e-9 * ncr);
        QCOMPARE_NEAR(c.materialPercent, 2.84131110, 1e-7);
        QCOMPARE_NEAR(c.firstPerMin, s.modes[0].nPerMin, 0.0);
        QVERIFY(c.modelPercent < 0); // shear and rotary inertia only lower it
        QCOMPARE_NEAR((1 + c.materialPercent / 100) * (1 + c.modelPercent / 100) * ncr, c.firstPerMin,
                      1e-6 * ncr);
    }

    // The beam model on its own: a continuous beam over two spans (1.0 m and 1.6 m) on a rigid middle
    // support, no hinge: the script's roots of the two-span frequency equation.
    void twoSpanContinuousBeam()
    {
        BendingBeamSegment s;
        s.bendingStiffnessNm2 = 210e9 * kPi * (std::pow(0.090, 4) - std::pow(0.084, 4)) / 64;
        s.massPerLengthKgPerM = 7850 * kPi * (0.090 * 0.090 - 0.084 * 0.084) / 4;
        BendingBeamModel model;
        s.lengthM = 1.0;
        s.elements = 20;
        model.segments.push_back(s);
        s.lengthM = 1.6;
        s.elements = 32;
        model.segments.push_back(s);
        BendingBeamNode pin;
        pin.pinned = true;
        model.nodes = {pin, pin, pin};
        const BendingBeamModes m = CalcBendingBeamModes(model, 3);
        QVERIFY(m.ok);
        const double expected[] = {758.5794133, 1901.898883, 2924.015223};
        for (int k = 0; k < 3; ++k)
            QCOMPARE_NEAR(m.omegaRadPerS[k], expected[k], 2e-6 * expected[k]); // the mesh's h⁴ error
    }

    // Two equal pieces (1.2 m, Euler–Bernoulli) on a hinge over the centre bearing's spring: the script's
    // roots at each stiffness. Soft: a mechanism, ω1² → k / (2ρAL/3) (each tube turning about its far
    // end), the next modes those of a still hinge (pinned–pinned, 1091.05) and of each piece pinned–free
    // (1704.43). Stiff: both pieces pinned–pinned, every root twice (1091.05, 1091.05, 4364.20).
    // The masses on the hinge (the two joints' shares and the bearing's) are one point mass. Tolerance
    // 2e-6 (the mesh); the mechanism's 14 rad/s is held to 1e-5: its ω² is read beside the stiffest
    // element's (some 1e14 s⁻²) and keeps about 1e-16 of that.
    void hingeOnSpring_data()
    {
        QTest::addColumn<double>("stiffnessNPerMm");
        QTest::addColumn<double>("massKg"); // on the hinge, split as joints 2 + 2 and bearing 2
        QTest::addColumn<std::vector<double>>("omega");
        QTest::newRow("1 N/mm, the mechanism")
            << 1.0 << 0.0 << std::vector<double>{13.93487503, 1091.049311, 1704.503215};
        QTest::newRow("100 N/mm") << 100.0 << 0.0
                                  << std::vector<double>{138.6539099, 1091.049311, 1712.047023};
        QTest::newRow("10 kN/mm") << 1e4 << 0.0 << std::vector<double>{906.5388371, 1091.049311, 2462.622846};
        QTest::newRow("1 MN/mm, nearly rigid")
            << 1e6 << 0.0 << std::vector<double>{1089.017138, 1091.049311, 4331.344369};
        QTest::newRow("1 GN/mm, rigid")
            << 1e9 << 0.0 << std::vector<double>{1091.047278, 1091.049311, 4364.164717};
        QTest::newRow("200 N/mm, 6 kg on the hinge")
            << 200.0 << 6.0 << std::vector<double>{133.6436208, 1091.049311, 1287.37414};
    }
    void hingeOnSpring()
    {
        QFETCH(double, stiffnessNPerMm);
        QFETCH(double, massKg);
        QFETCH(std::vector<double>, omega);
        BendingTube front = tube(1200), rear = tube(1200);
        front.rearJointMassKg = rear.frontJointMassKg = massKg / 3;
        BendingCentreBearing b;
        b.stiffnessNPerMm = stiffnessNPerMm;
        b.massKg = massKg / 3;
        BendingCriticalInput in = eulerBernoulli({front, rear}, {b});
        in.elementsPerPiece = 30;
        const BendingCriticalResult r = CalcBendingCritical(in);
        QVERIFY2(r.ok, r.error.c_str());
        for (int m = 0; m < 3; ++m)
            QCOMPARE_NEAR(radPerS(r.modes[m]), omega[m], (omega[m] < 100 ? 1e-5 : 2e-6) * omega[m],
                          QByteArray::number(m + 1));
    }

    // A joint's overhang behind the bearing: a vanishing overhang is the bearing at the joint (the
    // spring moves from the hinge to a node just ahead of it), and a long one lets the line sag more.
    // Three pieces, the default steel with shear, unequal lengths and masses.
    void overhang()
    {
        auto line = [](double overhangMm) {
            BendingTube a = tube(900), b = tube(1100), c = tube(1300, 76, 2);
            a.rearJointMassKg = b.frontJointMassKg = 3;
            b.rearJointMassKg = c.frontJointMassKg = 2.5;
            BendingCentreBearing b1, b2;
            b1.stiffnessNPerMm = 800;
            b2.stiffnessNPerMm = 500;
            b1.massKg = b2.massKg = 1.5;
            b1.overhangMm = b2.overhangMm = overhangMm;
            BendingCriticalInput in;
            in.pieces = {a, b, c};
            in.bearings = {b1, b2};
            return CalcBendingCritical(in);
        };
        const BendingCriticalResult none = line(0), tiny = line(0.01), long_ = line(120);
        QVERIFY(none.ok && tiny.ok && long_.ok);
        for (int m = 0; m < 3; ++m) {
            QCOMPARE_NEAR(tiny.modes[m].nPerMin, none.modes[m].nPerMin, 1e-4 * none.modes[m].nPerMin);
            QVERIFY(long_.modes[m].nPerMin < none.modes[m].nPerMin);
        }
        for (double bearing : {900 - 0.01, 2000 - 0.01}) // a node for each bearing ahead of its joint
            QVERIFY(std::find_if(tiny.xMm.begin(), tiny.xMm.end(),
                                 [bearing](double x) { return std::abs(x - bearing) < 1e-9; })
                    != tiny.xMm.end());
        QCOMPARE_NEAR(none.xMm.back(), 3300.0, 1e-9);
    }

    // The operating speed against the first critical speed (at most 0.75 of it) and against half of each
    // (±10 %). The pinned–pinned tube, Euler–Bernoulli, 90 × 3, 1.5 m: critical speeds 6668.002,
    // 26672.01, 60012.02 min⁻¹ (the script's closed form); the mesh is within 1e-6 of them.
    void verdicts_data()
    {
        QTest::addColumn<double>("operating");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("within");
        QTest::addColumn<QList<bool>>("nearHalf");
        const double n1 = 6668.002213, n2 = 26672.00885;
        QTest::newRow("0.74 × first") << 0.74 * n1 << 0.75 << true << QList<bool>{false, false, false};
        QTest::newRow("0.76 × first") << 0.76 * n1 << 0.75 << false << QList<bool>{false, false, false};
        QTest::newRow("0.76 × first, factor 0.8")
            << 0.76 * n1 << 0.8 << true << QList<bool>{false, false, false};
        QTest::newRow("half the first") << 0.5 * n1 << 0.75 << true << QList<bool>{true, false, false};
        QTest::newRow("9 % under half the first")
            << 0.455 * n1 << 0.75 << true << QList<bool>{true, false, false};
        QTest::newRow("11 % under half the first")
            << 0.445 * n1 << 0.75 << true << QList<bool>{false, false, false};
        QTest::newRow("9 % over half the second")
            << 0.545 * n2 << 0.75 << false << QList<bool>{false, true, false};
        QTest::newRow("standing") << 0.0 << 0.75 << true << QList<bool>{false, false, false};
    }
    void verdicts()
    {
        QFETCH(double, operating);
        QFETCH(double, factor);
        QFETCH(bool, within);
        QFETCH(QList<bool>, nearHalf);
        BendingCriticalInput in = eulerBernoulli({tube(1500)});
        in.operatingSpeedPerMin = operating;
        in.limitFactor = factor;
        const BendingCriticalResult r = CalcBendingCritical(in);
        QVERIFY(r.ok);
        QCOMPARE(r.withinLimit, within);
        QCOMPARE_NEAR(r.limitPerMin, factor * 6668.002213, 1e-6 * 6668.0); // the mesh's error
        for (int m = 0; m < 3; ++m) {
            QCOMPARE(r.modes[m].nearHalfCritical, nearHalf[m]);
            QCOMPARE_NEAR(r.modes[m].sharePercent, operating * 100 / r.modes[m].nPerMin, 1e-9);
        }
    }

    void refused_data()
    {
        QTest::addColumn<BendingCriticalInput>("in");
        BendingCriticalInput good;
        good.pieces = {tube(1000), tube(1000)};
        good.bearings = {BendingCentreBearing{500, 1, 0}};
        QVERIFY(CalcBendingCritical(good).ok);
        auto with = [&good](auto change) {
            BendingCriticalInput in = good;
            change(in);
            return in;
        };
        QTest::newRow("no piece") << BendingCriticalInput{};
        QTest::newRow("four pieces") << with([](auto& in) {
            in.pieces.assign(4, tube(800));
            in.bearings.assign(3, BendingCentreBearing{500, 1, 0});
        });
        QTest::newRow("bearing missing") << with([](auto& in) { in.bearings.clear(); });
        QTest::newRow("zero length") << with([](auto& in) { in.pieces[1].lengthMm = 0; });
        QTest::newRow("wall of half the diameter") << with([](auto& in) { in.pieces[0].wallMm = 45; });
        QTest::newRow("NaN modulus") << with([](auto& in) { in.pieces[0].modulusGPa = NAN; });
        QTest::newRow("Poisson 0.5") << with([](auto& in) { in.pieces[0].poissonRatio = 0.5; });
        QTest::newRow("negative joint mass") << with([](auto& in) { in.pieces[0].rearJointMassKg = -1; });
        QTest::newRow("bearing without stiffness")
            << with([](auto& in) { in.bearings[0].stiffnessNPerMm = 0; });
        QTest::newRow("overhang the piece's length")
            << with([](auto& in) { in.bearings[0].overhangMm = 1000; });
        QTest::newRow("negative speed") << with([](auto& in) { in.operatingSpeedPerMin = -1; });
        QTest::newRow("factor 0") << with([](auto& in) { in.limitFactor = 0; });
        QTest::newRow("one element") << with([](auto& in) { in.elementsPerPiece = 1; });
    }
    void refused()
    {
        QFETCH(BendingCriticalInput, in);
        const BendingCriticalResult r = CalcBendingCritical(in);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.empty());
        QVERIFY(r.modes.empty());
        QVERIFY(!CompareWithSingleTube(in, r).ok);
    }
};

QTEST_APPLESS_MAIN(TestBending)
#include "tst_calc_bending.moc"
