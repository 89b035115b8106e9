#include "suspensiontravel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "calctext.h"
#include "goldensection.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

// The line's geometry that the travel moves, worked out once.
struct Geometry {
    std::vector<DrivelineShaftAngles> shafts; // at design height, input first
    int n = 0;                                // joints
    double fx = 0, fy = 0, fz = 0;            // joint N − 1 from joint N at design, mm
    double designLength = 0;
    double pdx = 0, pdz = 0, radius = 0, phi0 = 0;
};

// Where the axle's joint stands at travel δ, and the arm's angle; false when the arm cannot reach it.
bool armAt(const Geometry& g, double travel, double& jx, double& jz, double& alpha)
{
    const double zr = -g.pdz + travel;
    if (std::abs(zr) > g.radius)
        return false;
    const double xr = std::copysign(std::sqrt(g.radius * g.radius - zr * zr), -g.pdx == 0 ? 1.0 : -g.pdx);
    jx = g.pdx + xr;
    jz = g.pdz + zr;
    alpha = std::remainder(std::atan2(zr, xr) - g.phi0, 2 * kPi);
    return true;
}

struct Placed {
    bool ok = false;
    DrivelineNInput line;
    TravelPosition pos;
};

// The line with the axle's joint at travel δ and the pinion at `pinionDeg` at design height.
Placed place(const Geometry& g, const SuspensionTravelInput& in, double travel, double pinionDeg)
{
    Placed p;
    TravelPosition& t = p.pos;
    t.travelMm = travel;
    double alpha = 0;
    if (!armAt(g, travel, t.axleJointXMm, t.axleJointZMm, alpha))
        return p;
    t.armDeg = alpha / kDeg;
    const double dx = t.axleJointXMm - g.fx, dy = -g.fy, dz = t.axleJointZMm - g.fz;
    if (!(dx > 0))
        return p;
    std::vector<DrivelineShaftAngles> shafts = g.shafts;
    shafts[g.n - 1] = {std::atan(dz / dx) / kDeg, std::atan(dy / dx) / kDeg};
    shafts[g.n].slopeDeg = pinionDeg + in.pinionRatio * t.armDeg;
    t.lastShaftSlopeDeg = shafts[g.n - 1].slopeDeg;
    t.lastShaftPlanDeg = shafts[g.n - 1].planDeg;
    t.pinionSlopeDeg = shafts[g.n].slopeDeg;
    t.lastShaftLengthMm = std::sqrt(dx * dx + dy * dy + dz * dz);
    t.slipMm = t.lastShaftLengthMm - g.designLength;
    t.slipOk = t.slipMm <= in.slipExtendMm && -t.slipMm <= in.slipCompressMm;
    const DrivelineJointLayout layout = DrivelineJointsFromShafts(shafts);
    if (!layout.ok)
        return p;
    p.line = in.line;
    p.line.inputShaft = layout.inputShaft;
    p.line.joints = layout.joints;
    p.line.steps = kDrivelineMinSteps; // the samples draw the turn only; the figures are the peaks
    p.line.optimalPhases = false;
    p.ok = true;
    return p;
}

std::vector<double> travels(const SuspensionTravelInput& in)
{
    std::vector<double> out;
    for (int i = 0; i < in.positions; ++i)
        out.push_back(-in.reboundMm + (in.bumpMm + in.reboundMm) * i / (in.positions - 1));
    return out;
}

// A figure's excess over its limit at a position (≤ 0 within).
double excess(const SuspensionTravelInput& in, const TravelPosition& p, TravelFigure f, int index)
{
    switch (f) {
    case TravelFigure::Torsional:
        return p.torsional - in.limits.torsional;
    case TravelFigure::InertiaDriving:
        return p.inertiaDriving[index] - in.limits.inertia;
    case TravelFigure::InertiaDriven:
        return p.inertiaDriven[index] - in.limits.inertia;
    default:
        return std::max(p.slipMm - in.slipExtendMm, -in.slipCompressMm - p.slipMm);
    }
}

bool sweep(const Geometry& g, const SuspensionTravelInput& in, double pinionDeg, TravelSweep& out,
           std::string& error)
{
    for (double travel : travels(in)) {
        Placed p = place(g, in, travel, pinionDeg);
        if (!p.ok) {
            error = calcText("SuspensionTravel",
                             "Линия не может занять положение на ходе подвески (рычаг не достаёт или шарнир "
                             "изгибается на 90° и более)");
            return false;
        }
        const DrivelineNResult r = CalcDrivelineN(p.line);
        if (!r.ok) {
            error = r.error;
            return false;
        }
        TravelPosition& t = p.pos;
        t.axes = r.axes;
        for (const DrivelineJointFigures& j : r.joints)
            t.jointAngleDeg.push_back(j.betaDeg);
        t.torsional = r.torsional;
        t.fluctuation = r.fluctuation;
        for (const DrivelineIntermediateFigures& f : r.intermediates) {
            t.inertiaDriving.push_back(f.inertiaDriving);
            t.inertiaDriven.push_back(f.inertiaDriven);
        }
        t.verdicts = JudgeDrivelineN(r, in.limits);
        out.positions.push_back(std::move(t));
    }

    const std::vector<TravelPosition>& ps = out.positions;
    auto worstOf = [&](TravelFigure f, int index, auto value) {
        TravelWorst w{f, index, 0, value(ps[0])};
        for (int i = 1; i < int(ps.size()); ++i)
            if (std::abs(value(ps[i])) > std::abs(w.value)) {
                w.position = i;
                w.value = value(ps[i]);
            }
        out.worst.push_back(w);
    };
    worstOf(TravelFigure::Torsional, 0, [](const TravelPosition& p) { return p.torsional; });
    worstOf(TravelFigure::Fluctuation, 0, [](const TravelPosition& p) { return p.fluctuation; });
    const int shafts = g.n - 1;
    for (int s = 0; s < shafts; ++s) {
        worstOf(TravelFigure::InertiaDriving, s,
                [s](const TravelPosition& p) { return p.inertiaDriving[s]; });
        worstOf(TravelFigure::InertiaDriven, s, [s](const TravelPosition& p) { return p.inertiaDriven[s]; });
    }
    for (int j = 0; j < g.n; ++j)
        worstOf(TravelFigure::JointAngle, j, [j](const TravelPosition& p) { return p.jointAngleDeg[j]; });
    worstOf(TravelFigure::Slip, 0, [](const TravelPosition& p) { return p.slipMm; });
    out.worstTorsional = out.worst[0].value;

    std::vector<std::pair<TravelFigure, int>> judged{{TravelFigure::Torsional, 0}, {TravelFigure::Slip, 0}};
    for (int s = 0; s < shafts; ++s) {
        judged.push_back({TravelFigure::InertiaDriving, s});
        judged.push_back({TravelFigure::InertiaDriven, s});
    }
    for (int i = 1; i < int(ps.size()); ++i)
        for (const auto& [f, index] : judged) {
            const double a = excess(in, ps[i - 1], f, index), b = excess(in, ps[i], f, index);
            if ((a <= 0) != (b <= 0)) {
                const double share = a / (a - b);
                out.flips.push_back(
                    {f, index, ps[i - 1].travelMm + share * (ps[i].travelMm - ps[i - 1].travelMm), b <= 0});
            }
        }
    std::stable_sort(out.flips.begin(), out.flips.end(),
                     [](const TravelFlip& x, const TravelFlip& y) { return x.travelMm < y.travelMm; });
    return true;
}

// The fluctuation at each of the travels `ts` with the pinion at `pinionDeg` (+∞ where the line cannot
// be placed or is refused).
std::vector<double> fluctuations(const Geometry& g, const SuspensionTravelInput& in,
                                 const std::vector<double>& ts, double pinionDeg)
{
    std::vector<double> out;
    for (double travel : ts) {
        const Placed p = place(g, in, travel, pinionDeg);
        const double f = p.ok ? DrivelineNFluctuation(p.line, p.line.phaseDeg) : NAN;
        out.push_back(f >= 0 ? f : std::numeric_limits<double>::infinity());
    }
    return out;
}

int argmax(const std::vector<double>& v)
{
    return int(std::max_element(v.begin(), v.end()) - v.begin());
}

bool isFinite(double v)
{
    return std::isfinite(v);
}

} // namespace

SuspensionTravelResult CalcSuspensionTravel(const SuspensionTravelInput& in)
{
    SuspensionTravelResult r;
    if (!(in.lastShaftLengthMm > 0) || !isFinite(in.lastShaftLengthMm)) {
        r.error = calcText("SuspensionTravel", "Длина последнего вала должна быть больше нуля");
        return r;
    }
    if (!isFinite(in.pivotDxMm) || !isFinite(in.pivotDzMm) || std::hypot(in.pivotDxMm, in.pivotDzMm) == 0) {
        r.error = calcText("SuspensionTravel", "Ось качания рычага должна отстоять от шарнира моста");
        return r;
    }
    if (!(in.bumpMm >= 0) || !(in.reboundMm >= 0) || !isFinite(in.bumpMm) || !isFinite(in.reboundMm)
        || in.positions < 2 || in.positions > 1001) {
        r.error = calcText("SuspensionTravel",
                           "Ход сжатия и отбоя не может быть отрицательным, положений — от 2 до 1001");
        return r;
    }
    if (!isFinite(in.pinionRatio) || !(in.slipCompressMm >= 0) || !(in.slipExtendMm >= 0)
        || !isFinite(in.slipCompressMm) || !isFinite(in.slipExtendMm) || !(in.pinionSearchDeg >= 0)
        || !(in.pinionSearchDeg <= 45)) {
        r.error = calcText("SuspensionTravel",
                           "Передаточное отношение поворота, запас шлицевого соединения и диапазон поиска "
                           "угла должны быть числами (запас — не отрицательным, диапазон — до 45°)");
        return r;
    }
    const DrivelineShaftLayout layout = DrivelineShaftsFromJoints(in.line.inputShaft, in.line.joints);
    if (!layout.ok) {
        r.error = layout.error;
        return r;
    }

    Geometry g;
    g.shafts = layout.shafts;
    g.n = int(in.line.joints.size());
    const DrivelineShaftAngles& last = g.shafts[g.n - 1];
    const double tp = std::tan(last.planDeg * kDeg), ts = std::tan(last.slopeDeg * kDeg);
    const double norm = std::sqrt(1 + tp * tp + ts * ts);
    g.designLength = in.lastShaftLengthMm;
    g.fx = -in.lastShaftLengthMm / norm;
    g.fy = -in.lastShaftLengthMm * tp / norm;
    g.fz = -in.lastShaftLengthMm * ts / norm;
    g.pdx = in.pivotDxMm;
    g.pdz = in.pivotDzMm;
    g.radius = std::hypot(in.pivotDxMm, in.pivotDzMm);
    g.phi0 = std::atan2(-in.pivotDzMm, -in.pivotDxMm);

    r.designPinionSlopeDeg = g.shafts[g.n].slopeDeg;
    if (!sweep(g, in, r.designPinionSlopeDeg, r.design, r.error))
        return r;

    // The pinion angle: a scan by 2° or less over the whole travel, then golden section within a step
    // either side of the best. The worst position changes little with the pinion, so the golden section
    // takes the worst over the positions that were worst somewhere in the scan (and the ends), and the
    // whole travel checks its result: a position worse there joins them and the search runs again. So the
    // figure minimised is the worst over every position, at a small share of the cost.
    const std::vector<double> all = travels(in);
    const int steps = int(std::ceil(in.pinionSearchDeg / 2));
    const double h = steps > 0 ? in.pinionSearchDeg / steps : 0;
    std::vector<int> active{0, int(all.size()) - 1};
    auto activate = [&active](int i) {
        if (std::find(active.begin(), active.end(), i) == active.end())
            active.push_back(i);
    };
    double best = r.designPinionSlopeDeg, bestValue = std::numeric_limits<double>::infinity();
    for (int k = -steps; k <= steps; ++k) {
        const double p = r.designPinionSlopeDeg + k * h;
        const std::vector<double> f = fluctuations(g, in, all, p);
        const int worst = argmax(f);
        activate(worst);
        if (f[worst] < bestValue) {
            bestValue = f[worst];
            best = p;
        }
    }
    if (h > 0 && std::isfinite(bestValue)) {
        const double lo = std::max(best - h, r.designPinionSlopeDeg - in.pinionSearchDeg);
        const double hi = std::min(best + h, r.designPinionSlopeDeg + in.pinionSearchDeg);
        for (int round = 0; round < 8; ++round) {
            std::vector<double> some;
            for (int i : active)
                some.push_back(all[i]);
            auto worstOfSome = [&](double p) {
                const std::vector<double> f = fluctuations(g, in, some, p);
                return *std::max_element(f.begin(), f.end());
            };
            const GoldenBracket gb = goldenMinimum(worstOfSome, lo, hi, 1e-3, 60);
            const double p = gb.fc <= gb.fd ? gb.c : gb.d;
            const std::vector<double> f = fluctuations(g, in, all, p);
            const int worst = argmax(f);
            if (std::find(active.begin(), active.end(), worst) != active.end()) {
                if (f[worst] < bestValue) {
                    bestValue = f[worst];
                    best = p;
                }
                break;
            }
            activate(worst);
        }
    }
    r.optimalPinionSlopeDeg = best;
    r.pinionShimDeg = best - r.designPinionSlopeDeg;
    if (!sweep(g, in, best, r.optimal, r.error))
        return r;
    r.ok = true;
    return r;
}
