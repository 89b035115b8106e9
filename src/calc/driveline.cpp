#include "driveline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

struct Vec {
    double x = 0, y = 0, z = 0;
};

Vec operator*(double s, const Vec& v)
{
    return {s * v.x, s * v.y, s * v.z};
}
Vec operator+(const Vec& a, const Vec& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
double dot(const Vec& a, const Vec& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec cross(const Vec& a, const Vec& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec normalised(const Vec& v)
{
    return (1 / std::sqrt(dot(v, v))) * v;
}

using Mat = std::array<Vec, 3>; // columns: the images of X, Y and Z

Vec apply(const Mat& m, const Vec& v)
{
    return v.x * m[0] + v.y * m[1] + v.z * m[2];
}
Mat compose(const Mat& a, const Mat& b)
{
    return {apply(a, b[0]), apply(a, b[1]), apply(a, b[2])};
}

// The smallest rotation that takes X onto the unit vector d (about X × d, Rodrigues' formula).
Mat rotationFromX(const Vec& d)
{
    const Vec x{1, 0, 0};
    const Vec axis = cross(x, d);
    const double s = std::sqrt(dot(axis, axis));
    const double c = d.x;
    Mat m{Vec{1, 0, 0}, Vec{0, 1, 0}, Vec{0, 0, 1}};
    if (s == 0)
        return m;
    const Vec k = (1 / s) * axis;
    for (Vec& col : m) {
        const Vec v = col;
        col = c * v + s * cross(k, v) + ((1 - c) * dot(k, v)) * k;
    }
    return m;
}

// A cross joint between a driving shaft with arm basis (u, w) and a driven one with (u', w'):
// the driven arm's angle ψ = atan2(A cos θ + B sin θ, C cos θ + D sin θ) of the driving angle θ.
struct Joint {
    double A = 0, B = 0, C = 0, D = 0;

    Joint(const Vec& u, const Vec& w, const Vec& uDriven, const Vec& wDriven)
        : A(dot(u, uDriven)), B(dot(w, uDriven)), C(-dot(u, wDriven)), D(-dot(w, wDriven))
    {
    }

    struct Motion {
        double angle, ratio, accel; // ψ, dψ/dθ, d²ψ/dθ²
    };

    Motion at(double theta) const
    {
        const double c = std::cos(theta), s = std::sin(theta);
        const double y = A * c + B * s, x = C * c + D * s;
        const double dy = -A * s + B * c, dx = -C * s + D * c;
        const double r2 = x * x + y * y;
        const double k = B * C - A * D; // cos β of the joint: the frames are orthonormal
        return {std::atan2(y, x), k / r2, -2 * k * (x * dx + y * dy) / (r2 * r2)};
    }
};

// The two joints of the drive line in their frames (everything the turn needs but the phase).
struct Chain {
    Joint j1, j2;
};

double wrapPi(double a)
{
    return a - 2 * kPi * std::floor((a + kPi) / (2 * kPi));
}

// Angle in (−90°, 90°] for a quantity that repeats every 180°.
double halfTurnDeg(double deg)
{
    double d = std::fmod(deg, 180.0);
    if (d <= -90)
        d += 180;
    if (d > 90)
        d -= 180;
    return d + 0.0; // no −0 in a text
}

struct Geometry {
    Vec input, intermediate, output;
    double beta1 = 0, beta2 = 0, plane1 = 0, plane2 = 0; // radians
    Chain chain{Joint({}, {}, {}, {}), Joint({}, {}, {}, {})};
};

Geometry buildGeometry(const DrivelineInput& in)
{
    Geometry g;
    const double h1 = std::tan(in.B1hDeg * kDeg), v1 = std::tan(in.B1vDeg * kDeg);
    const double h2 = std::tan(in.B2hDeg * kDeg), v2 = std::tan(in.B2vDeg * kDeg);
    g.beta1 = std::atan(std::hypot(h1, v1));
    g.beta2 = std::atan(std::hypot(h2, v2));
    g.plane1 = std::atan2(h1, v1);
    g.plane2 = std::atan2(h2, v2);

    const Vec x{1, 0, 0};
    g.input = x;
    const Mat r1 = rotationFromX(normalised(Vec{1, h1, v1}));
    const Mat r2 = compose(r1, rotationFromX(normalised(Vec{1, -h2, -v2})));
    g.intermediate = apply(r1, x);
    g.output = apply(r2, x);

    // The input yoke's arm at θ = 0 lies in joint 1's bending plane; each shaft's arm frame is the input
    // frame carried along with the shaft's own frame.
    const Vec u{0, std::sin(g.plane1), std::cos(g.plane1)};
    const Vec w = cross(x, u);
    const Vec u1 = apply(r1, u), w1 = apply(r1, w);
    const Vec u2 = apply(r2, u), w2 = apply(r2, w);
    g.chain = {Joint(u, w, u1, w1), Joint(u1, w1, u2, w2)};
    return g;
}

// Output speed ratio ω3/ω1 and acceleration ratio ε3/ω1² at input angle θ.
struct OutputMotion {
    double arm1, arm2, ratio2, ratio3, accel2, accel3;
};

OutputMotion outputAt(const Chain& ch, double phase, double theta)
{
    const Joint::Motion m1 = ch.j1.at(theta);
    // The joint-2 yoke holds its arm parallel to joint 1's driven arm at phase 0.
    const Joint::Motion m2 = ch.j2.at(m1.angle + phase);
    return {m1.angle, m2.angle,
            m1.ratio, m2.ratio * m1.ratio,
            m1.accel, m2.accel * m1.ratio * m1.ratio + m2.ratio * m1.accel};
}

// Largest value of a smooth 2π-periodic function: a scan of `grid` points over [0, period), then a
// golden-section search around the best point.
template <class F> double periodicMax(F f, double period, int grid)
{
    const double h = period / grid;
    int best = 0;
    double bestValue = f(0.0);
    for (int i = 1; i < grid; ++i) {
        const double v = f(i * h);
        if (v > bestValue) {
            bestValue = v;
            best = i;
        }
    }
    constexpr double kGold = 0.6180339887498949;
    double a = (best - 1) * h, b = (best + 1) * h;
    double c = b - kGold * (b - a), d = a + kGold * (b - a);
    double fc = f(c), fd = f(d);
    for (int i = 0; i < 60 && b - a > 1e-12; ++i) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - kGold * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + kGold * (b - a);
            fd = f(d);
        }
    }
    return std::max({bestValue, fc, fd});
}

// Both joints repeat every half turn, and so does everything behind them.
constexpr double kPeriod = kPi;
constexpr int kGrid = 96;

double fluctuationAt(const Chain& ch, double phase)
{
    const double hi = periodicMax([&](double t) { return outputAt(ch, phase, t).ratio3; }, kPeriod, kGrid);
    const double lo = -periodicMax([&](double t) { return -outputAt(ch, phase, t).ratio3; }, kPeriod, kGrid);
    return hi - lo;
}

bool validInput(const DrivelineInput& in, std::string& error)
{
    for (double a : {in.B1vDeg, in.B1hDeg, in.B2vDeg, in.B2hDeg}) {
        if (!std::isfinite(a) || std::fabs(a) >= 90) {
            error = "Угол в плоскости должен лежать между -90 и 90 градусами";
            return false;
        }
    }
    if (!std::isfinite(in.nPerMin) || !std::isfinite(in.phaseDeg)) {
        error = "Частота вращения и фаза должны быть числами";
        return false;
    }
    if (in.steps < 4) {
        error = "Слишком мало точек на оборот";
        return false;
    }
    return true;
}

// Phase with the least fluctuation: 5° scan over the half turn, then golden section in the best
// bracket. The fluctuation is continuous in the phase; its minimum may be a sharp V (zero at equal
// angles), which the golden section takes as well as a smooth one.
double optimalPhase(const Chain& ch, double& fluctuation)
{
    constexpr int kScan = 36;
    const double h = kPi / kScan;
    int best = 0;
    double bestValue = fluctuationAt(ch, 0);
    for (int i = 1; i < kScan; ++i) {
        const double v = fluctuationAt(ch, i * h);
        if (v < bestValue) {
            bestValue = v;
            best = i;
        }
    }
    constexpr double kGold = 0.6180339887498949;
    double a = (best - 1) * h, b = (best + 1) * h;
    double c = b - kGold * (b - a), d = a + kGold * (b - a);
    double fc = fluctuationAt(ch, c), fd = fluctuationAt(ch, d);
    while (b - a > 1e-9) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - kGold * (b - a);
            fc = fluctuationAt(ch, c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + kGold * (b - a);
            fd = fluctuationAt(ch, d);
        }
    }
    double phase = (a + b) / 2;
    fluctuation = fluctuationAt(ch, phase);
    if (bestValue < fluctuation) { // a scan point itself (the search cannot do worse than the scan)
        phase = best * h;
        fluctuation = bestValue;
    }
    // Where the phase changes nothing (a straight joint), in phase is the answer.
    const double inPhase = fluctuationAt(ch, 0);
    if (inPhase - fluctuation <= 1e-12) {
        phase = 0;
        fluctuation = inPhase;
    }
    return phase;
}

DrivelineVector exported(const Vec& v)
{
    return {v.x, v.y, v.z};
}

// The single joint's fluctuation is sin²β / cos β: cos β is the positive root of c² + f·c − 1 = 0.
double equivalentAngleDeg(double fluctuation)
{
    const double c = (std::sqrt(fluctuation * fluctuation + 4) - fluctuation) / 2;
    return std::acos(std::min(1.0, c)) / kDeg;
}

} // namespace

DrivelineVerdicts JudgeDriveline(const DrivelineResult& r, const DrivelineLimits& limits)
{
    DrivelineVerdicts v;
    v.torsionalOk = r.torsional <= limits.torsional;
    v.inertiaDrivingOk = r.inertiaDriving <= limits.inertia;
    v.inertiaDrivenOk = r.inertiaDriven <= limits.inertia;
    return v;
}

double DrivelineFluctuation(const DrivelineInput& in, double phaseDeg)
{
    std::string error;
    if (!validInput(in, error) || !std::isfinite(phaseDeg))
        return std::nan("");
    return fluctuationAt(buildGeometry(in).chain, phaseDeg * kDeg);
}

DrivelineResult CalcDriveline(const DrivelineInput& in)
{
    DrivelineResult r;
    if (!validInput(in, r.error)) {
        r.ok = false;
        return r;
    }
    const Geometry g = buildGeometry(in);
    const Chain& ch = g.chain;
    r.inputAxis = exported(g.input);
    r.intermediateAxis = exported(g.intermediate);
    r.outputAxis = exported(g.output);
    r.beta1Deg = g.beta1 / kDeg;
    r.beta2Deg = g.beta2 / kDeg;
    auto planeDeg = [](double rad) {
        double d = std::fmod(rad / kDeg, 180.0);
        return d < 0 ? d + 180 : d;
    };
    r.plane1Deg = planeDeg(g.plane1);
    r.plane2Deg = planeDeg(g.plane2);

    const double w1 = in.nPerMin * kPi / 30;
    r.w1 = w1;
    const double phase = in.phaseDeg * kDeg;

    // The turn, sample by sample; each driven angle is kept continuous from the one before.
    r.samples.reserve(std::size_t(in.steps) + 1);
    double prev1 = 0, prev2 = 0;
    for (int k = 0; k <= in.steps; ++k) {
        const double theta = 2 * kPi * k / in.steps;
        const OutputMotion m = outputAt(ch, phase, theta);
        // A driven yoke stands 90° behind the arm it holds; the output is counted back by joint 2's own
        // arm offset and the phase as well, so that a uniform drive line reads the input angle.
        double a1 = m.arm1 - kPi / 2, a2 = m.arm2 - kPi - phase;
        if (k == 0) {
            a1 = wrapPi(a1);
            a2 = wrapPi(a2);
        } else {
            const double step = 2 * kPi / in.steps;
            a1 = prev1 + step + wrapPi(a1 - prev1 - step);
            a2 = prev2 + step + wrapPi(a2 - prev2 - step);
        }
        prev1 = a1;
        prev2 = a2;
        DrivelineSample s;
        s.inputDeg = theta / kDeg;
        s.intermediateDeg = a1 / kDeg;
        s.outputDeg = a2 / kDeg;
        s.w1 = w1;
        s.w2 = m.ratio2 * w1;
        s.w3 = m.ratio3 * w1;
        s.e2 = m.accel2 * w1 * w1;
        s.e3 = m.accel3 * w1 * w1;
        r.samples.push_back(s);
    }

    const double w1sq = w1 * w1;
    r.torsional =
        w1sq
        * periodicMax([&](double t) { return std::fabs(outputAt(ch, phase, t).accel3); }, kPeriod, kGrid);
    r.inertiaDriving =
        w1sq * periodicMax([&](double t) { return std::fabs(ch.j1.at(t).accel); }, kPeriod, kGrid);
    // With the output turning uniformly, the intermediate shaft's angle is joint 2's inverse: its second
    // derivative is −ψ''/ψ'³ at joint 2's driving angle.
    r.inertiaDriven = w1sq
                      * periodicMax(
                          [&](double t) {
                              const Joint::Motion m = ch.j2.at(t);
                              return std::fabs(m.accel / (m.ratio * m.ratio * m.ratio));
                          },
                          kPeriod, kGrid);
    const double hi = periodicMax([&](double t) { return outputAt(ch, phase, t).ratio3; }, kPeriod, kGrid);
    const double lo = -periodicMax([&](double t) { return -outputAt(ch, phase, t).ratio3; }, kPeriod, kGrid);
    r.fluctuation = hi - lo;
    r.w3Max = hi * w1;
    r.w3Min = lo * w1;
    r.optimalPhaseDeg = halfTurnDeg(optimalPhase(ch, r.optimalFluctuation) / kDeg);
    r.equivalentAngleDeg = equivalentAngleDeg(r.fluctuation);
    r.optimalEquivalentAngleDeg = equivalentAngleDeg(r.optimalFluctuation);

    // Planar approximation: each joint adds a second harmonic of amplitude β²/2 to the speed ratio.
    const double b1sq = g.beta1 * g.beta1, b2sq = g.beta2 * g.beta2;
    const double phi0 = g.plane1 - g.plane2;
    r.planarPhaseDeg = halfTurnDeg(phi0 / kDeg);
    r.planarBetaEDeg = std::sqrt(std::fabs(b1sq - b2sq)) / kDeg;
    const double eff2 = std::abs(b1sq - b2sq * std::polar(1.0, 2 * (phase - phi0)));
    r.planarBetaEffDeg = std::sqrt(eff2) / kDeg;
    r.planarFluctuation = eff2;
    r.planarTorsional = w1sq * eff2;
    r.planarInertiaDriving = w1sq * b1sq;
    r.planarInertiaDriven = w1sq * b2sq;
    return r;
}
