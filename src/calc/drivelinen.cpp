#include "drivelinen.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "calctext.h"
#include "goldensection.h"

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

const Mat kIdentity{Vec{1, 0, 0}, Vec{0, 1, 0}, Vec{0, 0, 1}};

// (Named apart from std::apply, which a std::array argument would otherwise find.)
Vec applyForward(const Mat& m, const Vec& v)
{
    return v.x * m[0] + v.y * m[1] + v.z * m[2];
}
// The inverse (transposed) rotation: v in the frame whose axes are m's columns.
Vec applyInverse(const Mat& m, const Vec& v)
{
    return {dot(m[0], v), dot(m[1], v), dot(m[2], v)};
}
Mat compose(const Mat& a, const Mat& b)
{
    return {applyForward(a, b[0]), applyForward(a, b[1]), applyForward(a, b[2])};
}

// The smallest rotation that takes X onto the unit vector d (about X × d, Rodrigues' formula).
Mat rotationFromX(const Vec& d)
{
    const Vec x{1, 0, 0};
    const Vec axis = cross(x, d);
    const double s = std::sqrt(dot(axis, axis));
    const double c = d.x;
    Mat m = kIdentity;
    if (s == 0)
        return m;
    const Vec k = (1 / s) * axis;
    for (Vec& col : m) {
        const Vec v = col;
        col = c * v + s * cross(k, v) + ((1 - c) * dot(k, v)) * k;
    }
    return m;
}

// A shaft's direction from its slope and plan angle (vehicle frame).
Vec shaftDirection(const DrivelineShaftAngles& a)
{
    return normalised(Vec{1, std::tan(a.planDeg * kDeg), std::tan(a.slopeDeg * kDeg)});
}

// Joint k (0-based) bends forwards when k is even (joints 1, 3), back when odd (joints 2, 4).
double bendSign(int k)
{
    return k % 2 == 0 ? 1.0 : -1.0;
}

// A cross joint between a driving shaft with arm basis (u, w) and a driven one with (u', w'):
// the driven arm's angle ψ = atan2(A cos θ + B sin θ, C cos θ + D sin θ) of the driving angle θ.
struct Joint {
    double A = 0, B = 0, C = 0, D = 0;

    Joint() = default;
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

// Everything about the line the turn needs, in the input shaft's frame, but the phases.
struct Line {
    int n = 0;                                               // joints
    std::array<Mat, kDrivelineMaxShafts> frame{};            // each shaft's frame
    std::array<Joint, kDrivelineMaxJoints> joint{};          // joint k couples shaft k to shaft k + 1
    std::array<double, kDrivelineMaxJoints> beta{}, plane{}; // radians
    Mat vehicle = kIdentity;                                 // the input shaft's frame in the vehicle frame
};

Line buildLine(const DrivelineNInput& in)
{
    Line g;
    g.n = int(in.joints.size());
    g.frame[0] = kIdentity;
    for (int k = 0; k < g.n; ++k) {
        const double h = std::tan(in.joints[k].BhDeg * kDeg), v = std::tan(in.joints[k].BvDeg * kDeg);
        g.beta[k] = std::atan(std::hypot(h, v));
        g.plane[k] = std::atan2(h, v);
        const double sign = bendSign(k);
        const Mat turn = rotationFromX(normalised(Vec{1, sign * h, sign * v}));
        g.frame[k + 1] = k == 0 ? turn : compose(g.frame[k], turn);
    }
    g.vehicle = rotationFromX(shaftDirection(in.inputShaft));

    // The input yoke's arm at θ = 0 lies in joint 1's bending plane; each shaft's arm frame is the input
    // frame carried along with the shaft's own frame.
    const Vec x{1, 0, 0};
    const Vec u{0, std::sin(g.plane[0]), std::cos(g.plane[0])};
    const Vec w = cross(x, u);
    Vec uPrev = u, wPrev = w;
    for (int k = 0; k < g.n; ++k) {
        const Vec uNext = applyForward(g.frame[k + 1], u), wNext = applyForward(g.frame[k + 1], w);
        g.joint[k] = Joint(uPrev, wPrev, uNext, wNext);
        uPrev = uNext;
        wPrev = wNext;
    }
    return g;
}

using Phases = std::array<double, kDrivelineMaxJoints - 1>; // radians, one per intermediate shaft

// Every shaft's motion at input angle θ: the driven arms' angles, speed ratios ωs/ω1 and acceleration
// ratios εs/ω1² (index s = shaft; shaft 0 is the input).
struct LineMotion {
    std::array<double, kDrivelineMaxJoints> arm;
    std::array<double, kDrivelineMaxShafts> ratio, accel;
};

LineMotion motionAt(const Line& g, const Phases& phase, double theta)
{
    LineMotion m;
    m.ratio[0] = 1;
    m.accel[0] = 0;
    double t = theta, v = 1, a = 0;
    for (int k = 0; k < g.n; ++k) {
        const Joint::Motion j = g.joint[k].at(t);
        a = j.accel * v * v + j.ratio * a;
        v = j.ratio * v;
        m.arm[k] = j.angle;
        m.ratio[k + 1] = v;
        m.accel[k + 1] = a;
        // The next joint's yoke holds its arm parallel to this joint's driven arm at phase 0.
        if (k + 1 < g.n)
            t = j.angle + phase[k];
    }
    return m;
}

double wrapPi(double a)
{
    return a - 2 * kPi * std::floor((a + kPi) / (2 * kPi));
}

// Angle in [0°, 180°) for a bending plane, which is the same half a turn on.
double planeDeg(double deg)
{
    double d = std::fmod(deg, 180.0);
    if (d < 0)
        d += 180; // a hair below 0 rounds to 180 here
    if (d >= 180)
        d -= 180;
    return d + 0.0; // no −0 in a text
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

// Every joint repeats itself each half turn, and so does everything behind it.
constexpr double kPeriod = kPi;
constexpr int kGrid = 96;

// f at the kGrid points i·h of one period.
using Scan = std::array<double, kGrid>;
constexpr double kScanStep = kPeriod / kGrid;

template <class F> Scan scanOf(F f)
{
    Scan scan;
    for (int i = 0; i < kGrid; ++i)
        scan[i] = f(i * kScanStep);
    return scan;
}

// Largest value of a smooth function of period kPeriod: a scan of kGrid points, then a golden-section
// search around the best point. The output of any line turns exactly as behind a single joint (see the
// header), so its speed has one peak per half turn and its acceleration two of one height: the best
// point of the scan lies on the highest peak.
// `scan` is f's scan (scanOf): a speed's highest and lowest values share one.
template <class F> double periodicMax(F f, const Scan& scan)
{
    constexpr double h = kScanStep;
    int best = 0;
    double bestValue = scan[0];
    for (int i = 1; i < kGrid; ++i) {
        const double v = scan[i];
        if (v > bestValue) {
            bestValue = v;
            best = i;
        }
    }
    // The highest value is the lowest of its negative (negation is exact: the same steps either way).
    const GoldenBracket g =
        goldenMinimum([&f](double x) { return -f(x); }, (best - 1) * h, (best + 1) * h, 1e-12, 60);
    return std::max({bestValue, -g.fc, -g.fd});
}

template <class F> double periodicMax(F f)
{
    return periodicMax(f, scanOf(f));
}

struct Extremes {
    double hi, lo; // output speed ratio
};

Extremes outputExtremes(const Line& g, const Phases& phase)
{
    const int n = g.n;
    auto ratio = [&](double t) { return motionAt(g, phase, t).ratio[n]; };
    auto negated = [&](double t) { return -ratio(t); };
    // One scan for both: the phase search asks for the fluctuation many times over.
    const Scan up = scanOf(ratio);
    Scan down;
    for (int i = 0; i < kGrid; ++i)
        down[i] = -up[i];
    return {periodicMax(ratio, up), -periodicMax(negated, down)};
}

double fluctuationAt(const Line& g, const Phases& phase)
{
    const Extremes e = outputExtremes(g, phase);
    return e.hi - e.lo;
}

// The output's fluctuation for the phase search: the same figure without trigonometry along the chain
// (each driven arm is carried as its cosine and sine), a coarser scan, and the fastest and the slowest
// sample refined as roots of the speed ratio's derivative, the acceleration ratio, which the chain gives
// in closed form.
class FastFluctuation {
public:
    explicit FastFluctuation(const Line& g) : m_g(g)
    {
        for (int i = 0; i < kSamples; ++i) {
            m_cos[i] = std::cos(i * kStep);
            m_sin[i] = std::sin(i * kStep);
        }
    }

    double operator()(const Phases& phase)
    {
        for (int k = 0; k + 1 < m_g.n; ++k) {
            m_cph[k] = std::cos(phase[k]);
            m_sph[k] = std::sin(phase[k]);
        }
        int top = 0, bottom = 0;
        for (int i = 0; i < kSamples; ++i) {
            at(m_cos[i], m_sin[i], m_ratio[i], m_accel[i]);
            if (m_ratio[i] > m_ratio[top])
                top = i;
            if (m_ratio[i] < m_ratio[bottom])
                bottom = i;
        }
        // One fastest and one slowest instant per half turn (the output turns as behind one joint).
        return refine(top, 1) + refine(bottom, -1);
    }

private:
    static constexpr int kSamples = 48;
    static constexpr double kStep = kPeriod / kSamples;

    void at(double c, double s, double& ratio, double& accel) const
    {
        double v = 1, a = 0;
        for (int k = 0; k < m_g.n; ++k) {
            const Joint& j = m_g.joint[k];
            const double y = j.A * c + j.B * s, x = j.C * c + j.D * s;
            const double dy = -j.A * s + j.B * c, dx = -j.C * s + j.D * c;
            const double r2 = x * x + y * y;
            const double cosBeta = j.B * j.C - j.A * j.D;
            const double ratioK = cosBeta / r2;
            a = -2 * cosBeta * (x * dx + y * dy) / (r2 * r2) * v * v + ratioK * a;
            v = ratioK * v;
            if (k + 1 < m_g.n) {
                const double inv = 1 / std::sqrt(r2);
                const double cu = x * inv, su = y * inv;
                c = cu * m_cph[k] - su * m_sph[k];
                s = su * m_cph[k] + cu * m_sph[k];
            }
        }
        ratio = v;
        accel = a;
    }

    void atAngle(double theta, double& ratio, double& accel) const
    {
        at(std::cos(theta), std::sin(theta), ratio, accel);
    }

    // The largest sign·ratio next to sample i (the best sample of sign·ratio): the root of the
    // acceleration ratio in the sample step on the side it rises to, by the Illinois method.
    double refine(int i, double sign) const
    {
        const double ri = sign * m_ratio[i], ai = sign * m_accel[i];
        const int next = (i + 1) % kSamples, prev = (i + kSamples - 1) % kSamples;
        double a, b, fa, fb;
        if (ai > 0 && sign * m_accel[next] < 0) {
            a = i * kStep;
            b = a + kStep;
            fa = ai;
            fb = sign * m_accel[next];
        } else if (ai < 0 && sign * m_accel[prev] > 0) {
            b = i * kStep;
            a = b - kStep;
            fa = sign * m_accel[prev];
            fb = ai;
        } else {
            return ri; // the sample is the extreme, or the step holds no root of the slope
        }
        double best = ri;
        int side = 0;
        for (int it = 0; it < 40 && b - a > 1e-10; ++it) {
            const double x = (a * fb - b * fa) / (fb - fa);
            double r, acc;
            atAngle(x, r, acc);
            r *= sign;
            acc *= sign;
            best = std::max(best, r);
            if (acc == 0)
                break;
            if (acc > 0) {
                a = x;
                fa = acc;
                if (side == 1)
                    fb /= 2;
                side = 1;
            } else {
                b = x;
                fb = acc;
                if (side == -1)
                    fa /= 2;
                side = -1;
            }
        }
        return best;
    }

    const Line& m_g;
    std::array<double, kSamples> m_cos, m_sin, m_ratio, m_accel;
    Phases m_cph{}, m_sph{};
};

// Nelder–Mead over d phases (radians), started with a simplex of edge `step` at x; restarted from the
// best point until a restart gains no more than 1e-15. Returns the best point, its value in fx.
template <class F> Phases nelderMead(F& f, int d, Phases x, double step, double& fx)
{
    fx = f(x);
    for (int restart = 0; restart < 8; ++restart) {
        std::array<Phases, kDrivelineMaxJoints> p{};
        std::array<double, kDrivelineMaxJoints> v{};
        p[0] = x;
        v[0] = fx;
        for (int i = 1; i <= d; ++i) {
            p[i] = x;
            p[i][i - 1] += step;
            v[i] = f(p[i]);
        }
        for (int it = 0; it < 600; ++it) {
            // Order the simplex: best first.
            std::array<int, kDrivelineMaxJoints> o{0, 1, 2, 3};
            for (int i = 1; i <= d; ++i) // insertion sort, stable: ties keep their order
                for (int j = i; j > 0 && v[o[j]] < v[o[j - 1]]; --j)
                    std::swap(o[j], o[j - 1]);
            std::array<Phases, kDrivelineMaxJoints> ps{};
            std::array<double, kDrivelineMaxJoints> vs{};
            for (int i = 0; i <= d; ++i) {
                ps[i] = p[o[i]];
                vs[i] = v[o[i]];
            }
            p = ps;
            v = vs;
            double size = 0;
            for (int i = 1; i <= d; ++i)
                for (int j = 0; j < d; ++j)
                    size = std::max(size, std::fabs(p[i][j] - p[0][j]));
            // Converged: the simplex has shrunk, its values agree to rounding, or the output runs
            // uniformly (a residual below 1e-13 is rounding noise).
            if (size < 1e-10 || v[d] - v[0] <= 1e-15 || v[0] <= 1e-13)
                break;
            Phases centre{};
            for (int i = 0; i < d; ++i)
                for (int j = 0; j < d; ++j)
                    centre[j] += p[i][j] / d;
            auto along = [&](double t) {
                Phases q{};
                for (int j = 0; j < d; ++j)
                    q[j] = centre[j] + t * (p[d][j] - centre[j]);
                return q;
            };
            const Phases r = along(-1);
            const double fr = f(r);
            if (fr < v[0]) {
                const Phases e = along(-2);
                const double fe = f(e);
                if (fe < fr) {
                    p[d] = e;
                    v[d] = fe;
                } else {
                    p[d] = r;
                    v[d] = fr;
                }
            } else if (fr < v[d - 1]) {
                p[d] = r;
                v[d] = fr;
            } else {
                const Phases c = fr < v[d] ? along(-0.5) : along(0.5);
                const double fc = f(c);
                if (fc < std::min(fr, v[d])) {
                    p[d] = c;
                    v[d] = fc;
                } else {
                    for (int i = 1; i <= d; ++i) {
                        for (int j = 0; j < d; ++j)
                            p[i][j] = p[0][j] + (p[i][j] - p[0][j]) / 2;
                        v[i] = f(p[i]);
                    }
                }
            }
        }
        int best = 0;
        for (int i = 1; i <= d; ++i)
            if (v[i] < v[best])
                best = i;
        const double gain = fx - v[best];
        if (v[best] < fx) {
            x = p[best];
            fx = v[best];
        }
        if (gain <= 1e-15 || fx <= 1e-13)
            break;
        step = std::max(step / 4, 1e-4);
    }
    return x;
}

// Golden section of the fluctuation over one phase in [a, b] (the one-phase line's search).
Phases goldenPhase(const Line& g, double a, double b)
{
    const GoldenBracket r = goldenMinimum([&g](double x) { return fluctuationAt(g, Phases{x}); }, a, b, 1e-9,
                                          std::numeric_limits<int>::max());
    return Phases{(r.a + r.b) / 2};
}

// The phases with the least output fluctuation: a grid over all phases, then a local search from the
// best few local minima of the grid. The fluctuation is continuous in the phases; its minimum may be a
// sharp V (zero where the joints cancel), which golden section and Nelder–Mead take as well as a smooth
// one. The further starts are a safeguard: on the random lines tried (up to ±60° a view) the best start
// alone reached the least fluctuation the header's closed form allows.
Phases optimalPhases(const Line& g, double& fluctuation)
{
    const int d = g.n - 1;
    const int grid = d == 1 ? 36 : d == 2 ? 24 : 12;
    const double h = kPi / grid;
    int points = 1;
    for (int j = 0; j < d; ++j)
        points *= grid;
    auto node = [&](int index) {
        Phases p{};
        for (int j = 0; j < d; ++j, index /= grid)
            p[j] = (index % grid) * h;
        return p;
    };

    // One phase: the exact figure throughout (cheap enough); more: the fast one on the grid and in the
    // search, the exact one for each search's end.
    FastFluctuation fast(g);
    std::vector<double> value(points);
    for (int i = 0; i < points; ++i)
        value[i] = d == 1 ? fluctuationAt(g, node(i)) : fast(node(i));

    // Local minima of the grid (each phase wraps round), best first.
    std::vector<int> minima;
    for (int i = 0; i < points; ++i) {
        bool lowest = true;
        int offsets = 1;
        for (int j = 0; j < d; ++j)
            offsets *= 3;
        for (int o = 0; o < offsets && lowest; ++o) {
            int index = 0, stride = 1, rest = o, self = i;
            for (int j = 0; j < d; ++j, stride *= grid, rest /= 3, self /= grid)
                index += ((self % grid + rest % 3 - 1 + grid) % grid) * stride;
            if (value[index] < value[i] || (value[index] == value[i] && index < i))
                lowest = false;
        }
        if (lowest)
            minima.push_back(i);
    }
    std::stable_sort(minima.begin(), minima.end(), [&](int a, int b) { return value[a] < value[b]; });
    if (minima.size() > 3)
        minima.resize(3);

    Phases best{};
    double bestValue = INFINITY;
    for (int start : minima) {
        Phases p;
        if (d == 1) {
            p = goldenPhase(g, (start - 1) * h, (start + 1) * h);
        } else {
            double fx;
            p = nelderMead(fast, d, node(start), h, fx);
        }
        double v = fluctuationAt(g, p);
        if (value[start] < v && d == 1) { // a scan point itself (the search cannot do worse than the scan)
            p = node(start);
            v = value[start];
        }
        if (bestValue == INFINITY || v < bestValue - 1e-12) {
            best = p;
            bestValue = v;
        }
    }
    fluctuation = bestValue;
    // Where the phases change nothing (straight joints, a uniform line), in phase is the answer.
    const double inPhase = fluctuationAt(g, Phases{});
    if (inPhase - fluctuation <= 1e-12) {
        best = Phases{};
        fluctuation = inPhase;
    }
    return best;
}

DrivelineVector exported(const Vec& v)
{
    return {v.x, v.y, v.z};
}

std::string angleError()
{
    return calcText("Driveline", "Угол в плоскости должен лежать между -90 и 90 градусами");
}

bool validAngle(double deg)
{
    return std::isfinite(deg) && std::fabs(deg) < 90;
}

bool validJoints(const std::vector<DrivelineJointAngles>& joints, std::string& error)
{
    if (joints.size() < std::size_t(kDrivelineMinJoints)
        || joints.size() > std::size_t(kDrivelineMaxJoints)) {
        error = calcText("Driveline", "Карданная передача должна иметь от двух до четырёх шарниров");
        return false;
    }
    for (const DrivelineJointAngles& j : joints) {
        if (!validAngle(j.BvDeg) || !validAngle(j.BhDeg)) {
            error = angleError();
            return false;
        }
    }
    return true;
}

bool validShaft(const DrivelineShaftAngles& s, std::string& error)
{
    if (!validAngle(s.slopeDeg) || !validAngle(s.planDeg)) {
        error = calcText("Driveline", "Наклон и угол вала в плане должны лежать между -90 и 90 градусами");
        return false;
    }
    return true;
}

bool validInput(const DrivelineNInput& in, std::string& error)
{
    if (!validJoints(in.joints, error))
        return false;
    if (in.phaseDeg.size() + 1 != in.joints.size()) {
        error = calcText("Driveline", "Фаза нужна для каждого промежуточного вала");
        return false;
    }
    if (!validShaft(in.inputShaft, error))
        return false;
    bool finite = std::isfinite(in.nPerMin);
    for (double p : in.phaseDeg)
        finite = finite && std::isfinite(p);
    if (!finite) {
        error = calcText("Driveline", "Частота вращения и фаза должны быть числами");
        return false;
    }
    if (in.steps < kDrivelineMinSteps) {
        error = calcText("Driveline", "Слишком мало точек на оборот");
        return false;
    }
    if (in.steps > kDrivelineMaxSteps) {
        error = calcText("Driveline", "Слишком много точек на оборот");
        return false;
    }
    return true;
}

Phases radians(const std::vector<double>& deg)
{
    Phases p{};
    for (std::size_t k = 0; k < deg.size() && k < p.size(); ++k)
        p[k] = deg[k] * kDeg;
    return p;
}

} // namespace

double DrivelineEquivalentAngleDeg(double fluctuation)
{
    if (fluctuation == 0)
        return 0;
    if (!(fluctuation >= 0))
        return std::nan("");
    if (std::isinf(fluctuation))
        return 90;
    // cos β without the difference of two nearly equal numbers (hypot: no overflow of F²); sin²β = F·cos β
    // (header).
    const double c = 2 / (std::hypot(fluctuation, 2.0) + fluctuation);
    return std::atan2(std::sqrt(fluctuation * c), c) / kDeg;
}

DrivelineNVerdicts JudgeDrivelineN(const DrivelineNResult& r, const DrivelineLimits& limits)
{
    DrivelineNVerdicts v;
    v.torsionalOk = r.torsional <= limits.torsional;
    for (const DrivelineIntermediateFigures& s : r.intermediates)
        v.intermediates.push_back({s.inertiaDriving <= limits.inertia, s.inertiaDriven <= limits.inertia});
    return v;
}

double DrivelineNFluctuation(const DrivelineNInput& in, const std::vector<double>& phasesDeg)
{
    DrivelineNInput checked = in;
    checked.phaseDeg = phasesDeg;
    checked.nPerMin = 0;
    checked.steps = kDrivelineMinSteps;
    std::string error;
    if (!validInput(checked, error))
        return std::nan("");
    return fluctuationAt(buildLine(checked), radians(phasesDeg));
}

DrivelineNResult CalcDrivelineN(const DrivelineNInput& in)
{
    DrivelineNResult r;
    if (!validInput(in, r.error)) {
        r.ok = false;
        return r;
    }
    const Line g = buildLine(in);
    const int n = g.n;
    const Vec x{1, 0, 0};
    for (int s = 0; s <= n; ++s)
        r.axes.push_back(exported(applyForward(g.vehicle, s == 0 ? x : applyForward(g.frame[s], x))));

    const double w1 = in.nPerMin * kPi / 30;
    const double w1sq = w1 * w1;
    r.w1 = w1;
    for (int k = 0; k < n; ++k)
        r.joints.push_back({g.beta[k] / kDeg, planeDeg(g.plane[k] / kDeg), w1sq * (g.beta[k] * g.beta[k])});

    const Phases phase = radians(in.phaseDeg);
    // Each shaft's angle is counted back by a quarter turn per cross and by the phases before it.
    std::array<double, kDrivelineMaxShafts> back{};
    for (int s = 2; s <= n; ++s)
        back[s] = back[s - 1] + phase[s - 2];

    // The turn, sample by sample; each driven angle is kept continuous from the one before.
    r.samples.reserve(std::size_t(in.steps) + 1);
    std::array<double, kDrivelineMaxShafts> prev{};
    const double step = 2 * kPi / in.steps;
    for (int k = 0; k <= in.steps; ++k) {
        const double theta = 2 * kPi * k / in.steps;
        const LineMotion m = motionAt(g, phase, theta);
        DrivelineNSample smp;
        smp.inputDeg = theta / kDeg;
        smp.angleDeg[0] = smp.inputDeg;
        smp.w[0] = w1;
        for (int s = 1; s <= n; ++s) {
            double a = m.arm[s - 1] - s * (kPi / 2) - back[s];
            a = k == 0 ? wrapPi(a) : prev[s] + step + wrapPi(a - prev[s] - step);
            prev[s] = a;
            smp.angleDeg[s] = a / kDeg;
            smp.w[s] = m.ratio[s] * w1;
            smp.e[s] = m.accel[s] * w1 * w1;
        }
        r.samples.push_back(smp);
    }

    r.torsional = w1sq * periodicMax([&](double t) { return std::fabs(motionAt(g, phase, t).accel[n]); });
    const Extremes e = outputExtremes(g, phase);
    r.fluctuation = e.hi - e.lo;
    r.wOutMax = e.hi * w1;
    r.wOutMin = e.lo * w1;
    r.equivalentAngleDeg = DrivelineEquivalentAngleDeg(r.fluctuation);

    Phases optimal{};
    if (in.optimalPhases) {
        optimal = optimalPhases(g, r.optimalFluctuation);
        r.optimalEquivalentAngleDeg = DrivelineEquivalentAngleDeg(r.optimalFluctuation);
    }

    for (int s = 1; s < n; ++s) {
        DrivelineIntermediateFigures f;
        const Joint& driving = g.joint[s - 1];
        const Joint& driven = g.joint[s];
        f.inertiaDriving = w1sq * periodicMax([&](double t) { return std::fabs(driving.at(t).accel); });
        // With shaft s + 1 turning uniformly, shaft s's angle is joint s + 1's inverse: its second
        // derivative is −ψ''/ψ'³ at that joint's driving angle.
        f.inertiaDriven = w1sq * periodicMax([&](double t) {
                              const Joint::Motion m = driven.at(t);
                              return std::fabs(m.accel / (m.ratio * m.ratio * m.ratio));
                          });
        f.planarInertiaDriving = r.joints[s - 1].planarExcitation;
        f.planarInertiaDriven = r.joints[s].planarExcitation;
        f.optimalPhaseDeg = in.optimalPhases ? halfTurnDeg(optimal[s - 1] / kDeg) : 0;
        f.planarPhaseDeg = halfTurnDeg((g.plane[s - 1] - g.plane[s]) / kDeg);
        r.intermediates.push_back(f);
    }

    // Planar approximation: each joint's second harmonic as a phasor; the industry formula alternates
    // the signs (every yoke pair phased to the bending planes).
    std::complex<double> eff = 0;
    double industry = 0;
    double cumulative = 0; // Φk
    for (int k = 0; k < n; ++k) {
        const double bsq = g.beta[k] * g.beta[k];
        const double sign = bendSign(k);
        if (k > 0)
            cumulative += phase[k - 1];
        eff += (sign * bsq) * std::polar(1.0, 2 * (cumulative - (g.plane[0] - g.plane[k])));
        industry += sign * bsq;
    }
    const double eff2 = std::abs(eff);
    r.planarBetaEDeg = std::sqrt(std::fabs(industry)) / kDeg;
    r.planarOptimalFluctuation = (r.planarBetaEDeg * kDeg) * (r.planarBetaEDeg * kDeg);
    r.planarBetaEffDeg = std::sqrt(eff2) / kDeg;
    r.planarFluctuation = eff2;
    r.planarTorsional = w1sq * eff2;
    return r;
}

DrivelineShaftLayout DrivelineShaftsFromJoints(const DrivelineShaftAngles& inputShaft,
                                               const std::vector<DrivelineJointAngles>& joints)
{
    DrivelineShaftLayout out;
    if (!validJoints(joints, out.error) || !validShaft(inputShaft, out.error)) {
        out.ok = false;
        return out;
    }
    Mat frame = rotationFromX(shaftDirection(inputShaft));
    out.shafts.push_back(inputShaft);
    for (std::size_t k = 0; k < joints.size(); ++k) {
        const double sign = bendSign(int(k));
        const Vec local = normalised(
            Vec{1, sign * std::tan(joints[k].BhDeg * kDeg), sign * std::tan(joints[k].BvDeg * kDeg)});
        frame = compose(frame, rotationFromX(local));
        const Vec d = frame[0];
        if (!(d.x > 0)) {
            out.ok = false;
            out.error = calcText(
                "Driveline", "Вал карданной передачи должен идти вперёд по направлению передачи мощности");
            out.shafts.clear();
            return out;
        }
        out.shafts.push_back({std::atan2(d.z, d.x) / kDeg, std::atan2(d.y, d.x) / kDeg});
    }
    return out;
}

DrivelineJointLayout DrivelineJointsFromShafts(const std::vector<DrivelineShaftAngles>& shafts)
{
    DrivelineJointLayout out;
    if (shafts.size() < std::size_t(kDrivelineMinJoints + 1)
        || shafts.size() > std::size_t(kDrivelineMaxShafts)) {
        out.ok = false;
        out.error = calcText("Driveline", "Карданная передача должна иметь от двух до четырёх шарниров");
        return out;
    }
    for (const DrivelineShaftAngles& s : shafts) {
        if (!validShaft(s, out.error)) {
            out.ok = false;
            return out;
        }
    }
    out.inputShaft = shafts[0];
    Mat frame = rotationFromX(shaftDirection(shafts[0]));
    for (std::size_t k = 0; k + 1 < shafts.size(); ++k) {
        // The next shaft seen from this one's frame.
        const Vec local = applyInverse(frame, shaftDirection(shafts[k + 1]));
        if (!(local.x > 0)) {
            out.ok = false;
            out.error = calcText("Driveline", "Угол шарнира должен быть меньше 90 градусов");
            out.joints.clear();
            return out;
        }
        const double sign = bendSign(int(k));
        out.joints.push_back(
            {std::atan2(sign * local.z, local.x) / kDeg, std::atan2(sign * local.y, local.x) / kDeg});
        frame = compose(frame, rotationFromX(normalised(local)));
    }
    return out;
}
