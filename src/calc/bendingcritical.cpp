/*
 * Finds the lowest bending frequencies of a tubular shaft of one to three pieces and compares the
 * running speed with them. Checked input in millimetres and gigapascals becomes a beam model in SI
 * units, a chain of segments with a node at either end of each. The model is cut into elements
 * whose stiffness and mass matrices are summed into one eigenvalue problem, and its solutions
 * return as speeds and mode shapes. A separate comparison sets the first speed of a one-piece
 * shaft against a closed formula.
 */
#include "bendingcritical.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calctext.h"
#include "criticalspeed.h"
#include "generalizedeigen.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kModes = 3;

// Where each element node's unknowns stand in the model's vector (−1: held).
struct NodeDofs {
    // Stays -1 at a pinned node, which may turn but not move sideways.
    int w = -1;
    int rotBefore = -1; // the rotation of the element ending here
    int rotAfter = -1;  // the rotation of the element starting here (another one at a hinge)
};

// Timoshenko beam element of length h (deflection, rotation at either end), φs = 12·E·I/(κ·G·A·h²);
// φs = 0 is the Euler–Bernoulli Hermite cubic. Stiffness and consistent mass (translational and rotary)
// for the shear-dependent cubic shape functions.
struct Element {
    double k[4][4];
    double m[4][4];
};

Element element(const BendingBeamSegment& s, double h)
{
    const double EI = s.bendingStiffnessNm2;
    // Zero shear stiffness means that shear is left out, not that the beam is infinitely soft, and
    // it also avoids the division by zero.
    const double f = s.shearStiffnessN > 0 ? 12 * EI / (s.shearStiffnessN * h * h) : 0;
    Element e{};
    // At f = 0 the factor is EI/h³ and the rotation terms are the familiar 4h² and 2h².
    const double kc = EI / ((1 + f) * h * h * h);
    const double K[4][4] = {{12, 6 * h, -12, 6 * h},
                            {6 * h, (4 + f) * h * h, -6 * h, (2 - f) * h * h},
                            {-12, -6 * h, 12, -6 * h},
                            {6 * h, (2 - f) * h * h, -6 * h, (4 + f) * h * h}};
    const double f2 = f * f;
    // At f = 0 the first entry is 78/210 of the element's mass, the usual 156/420. Since a + c =
    // 105(1 + f)², the four deflection entries add up to the element's whole mass for every f, a
    // useful check after a change here.
    const double mt = s.massPerLengthKgPerM * h / (210 * (1 + f) * (1 + f));
    const double a = 70 * f2 + 147 * f + 78, b = (35 * f2 + 77 * f + 44) * h / 4, c = 35 * f2 + 63 * f + 27,
                 d = (35 * f2 + 63 * f + 26) * h / 4, g = (7 * f2 + 14 * f + 8) * h * h / 4,
                 q = (7 * f2 + 14 * f + 6) * h * h / 4;
    const double T[4][4] = {{a, b, c, -d}, {b, g, d, -q}, {c, d, a, -b}, {-d, -q, -b, g}};
    // The deflection columns cancel (36 and -36), so a sideways shift without rotation gets no
    // rotary inertia. With rotaryInertiaKgM = 0 the whole part vanishes.
    const double mr = s.rotaryInertiaKgM / (30 * (1 + f) * (1 + f) * h);
    const double r1 = (15 * f - 3) * h, r2 = (10 * f2 + 5 * f + 4) * h * h, r3 = (5 * f2 - 5 * f - 1) * h * h;
    const double R[4][4] = {{36, -r1, -36, -r1}, {-r1, r2, r1, r3}, {-36, r1, 36, r1}, {-r1, r3, r1, r2}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            e.k[i][j] = kc * K[i][j];
            e.m[i][j] = mt * T[i][j] + mr * R[i][j];
        }
    return e;
}

bool finitePositive(double v)
{
    return std::isfinite(v) && v > 0;
}

} // namespace

// Solves the beam model for its `count` lowest modes. The result's ok is set only on the last
// lines, and a late failure can leave positions already filled in, so a caller must test ok before
// reading anything else.
BendingBeamModes CalcBendingBeamModes(const BendingBeamModel& model, int count)
{
    BendingBeamModes out;
    const std::size_t segs = model.segments.size();
    if (segs == 0 || model.nodes.size() != segs + 1 || count < 1)
        return out;
    // Conditions written as !(x >= 0) also turn away NaN, which a plain x < 0 would let through.
    for (const BendingBeamSegment& s : model.segments)
        if (!finitePositive(s.lengthM) || !finitePositive(s.bendingStiffnessNm2)
            || !finitePositive(s.massPerLengthKgPerM) || !(s.rotaryInertiaKgM >= 0)
            || !(s.shearStiffnessN >= 0) || !std::isfinite(s.shearStiffnessN)
            || !std::isfinite(s.rotaryInertiaKgM) || s.elements < 1)
            return out;
    for (const BendingBeamNode& nd : model.nodes)
        if (!(nd.springNPerM >= 0) || !(nd.massKg >= 0) || !std::isfinite(nd.springNPerM)
            || !std::isfinite(nd.massKg))
            return out;

    // Element nodes along the line; model node i carries its supports, springs and masses.
    std::vector<NodeDofs> dofs;
    std::vector<const BendingBeamNode*> owner; // the model node at an element node, or null
    int n = 0;
    // Gives out the unknowns of one node in order along the shaft. A pinned node has no deflection
    // unknown, a hinge inside the line has two rotations, and elsewhere both sides share one. A
    // line pinned at both ends with two elements gets 1 + 2 + 1 = 4 unknowns.
    auto addNode = [&](const BendingBeamNode* nd, double x, bool first, bool last) {
        NodeDofs d;
        if (!(nd && nd->pinned))
            d.w = n++;
        d.rotBefore = first ? -1 : n++;
        d.rotAfter = (nd && nd->hinge && !first && !last) ? n++ : d.rotBefore;
        // No element ends at the first node, so its single rotation belongs to the element that
        // starts there.
        if (first)
            d.rotAfter = n++;
        dofs.push_back(d);
        owner.push_back(nd);
        out.xM.push_back(x);
    };
    double x = 0;
    addNode(&model.nodes[0], 0, true, segs == 0);
    for (std::size_t s = 0; s < segs; ++s) {
        const BendingBeamSegment& seg = model.segments[s];
        for (int e = 1; e <= seg.elements; ++e) {
            const bool end = e == seg.elements;
            // The last element ends at exactly x + lengthM, so rounding in the division cannot
            // shift a model node.
            const double xe = end ? x + seg.lengthM : x + seg.lengthM * e / seg.elements;
            addNode(end ? &model.nodes[s + 1] : nullptr, xe, false, end && s + 1 == segs);
        }
        x += seg.lengthM;
    }
    // A system of n unknowns has no more than n modes.
    if (n < count)
        return out;

    std::vector<double> K(std::size_t(n) * n, 0.0), M(K.size(), 0.0);
    auto at = [n](std::vector<double>& A, int i, int j) -> double& { return A[std::size_t(i) * n + j]; };
    std::size_t node = 0;
    for (const BendingBeamSegment& seg : model.segments) {
        const double h = seg.lengthM / seg.elements;
        const Element el = element(seg, h);
        for (int e = 0; e < seg.elements; ++e, ++node) {
            const NodeDofs& a = dofs[node];
            const NodeDofs& b = dofs[node + 1];
            // The order matches the rows of the element matrices. Taking rotAfter on the left and
            // rotBefore on the right lets the two sides of a hinge turn independently while they
            // share the deflection, so no bending moment passes through it.
            const int idx[4] = {a.w, a.rotAfter, b.w, b.rotBefore};
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    if (idx[i] >= 0 && idx[j] >= 0) {
                        // Added, not assigned: neighbouring elements both contribute to the node
                        // between them.
                        at(K, idx[i], idx[j]) += el.k[i][j];
                        at(M, idx[i], idx[j]) += el.m[i][j];
                    }
        }
    }
    // Springs and point masses act on the deflection alone, so they go on the diagonal. A mass on
    // a pinned node has no unknown to act on and does not change the frequencies.
    for (std::size_t i = 0; i < dofs.size(); ++i)
        if (owner[i] && dofs[i].w >= 0) {
            at(K, dofs[i].w, dofs[i].w) += owner[i]->springNPerM;
            at(M, dofs[i].w, dofs[i].w) += owner[i]->massKg;
        }

    const GeneralizedEigen eig = LowestGeneralizedEigen(K, M, n, count);
    if (!eig.ok)
        return out;
    for (int m = 0; m < count; ++m) {
        // The eigenvalues are squared angular frequencies; one slightly below zero from rounding
        // would make the root NaN.
        out.omegaRadPerS.push_back(std::sqrt(std::max(0.0, eig.values[m])));
        // One value for each entry of xM, with zero at the pinned nodes; the rotations are not
        // handed on.
        std::vector<double> w;
        for (const NodeDofs& d : dofs)
            w.push_back(d.w >= 0 ? eig.vectors[m][d.w] : 0.0);
        out.deflection.push_back(std::move(w));
    }
    out.dofs = n;
    out.ok = true;
    return out;
}

namespace {

struct Section {
    double A, I, kappa, G;
};

// Section values in SI units. The inner diameter must come out above zero, which inputError()
// ensures. At a Poisson's ratio of 0.3 the shear coefficient is about 0.89 for an almost solid bar
// and approaches 0.53 as the wall gets thin.
Section section(const BendingTube& t)
{
    const double D = t.outerDiameterMm * 1e-3, d = (t.outerDiameterMm - 2 * t.wallMm) * 1e-3;
    const double m = d / D, m2 = m * m, nu = t.poissonRatio;
    const double kappa =
        6 * (1 + nu) * (1 + m2) * (1 + m2) / ((7 + 6 * nu) * (1 + m2) * (1 + m2) + (20 + 12 * nu) * m2);
    return {kPi * (D * D - d * d) / 4, kPi * (D * D * D * D - d * d * d * d) / 64, kappa,
            t.modulusGPa * 1e9 / (2 * (1 + nu))};
}

// Returns the message of the first rule broken, or an empty string when the input can be used. The
// number of bearings is checked before the loops, because the bearing loop reads the piece of the
// same index.
std::string inputError(const BendingCriticalInput& in)
{
    if (in.pieces.empty() || in.pieces.size() > 3)
        return calcText("BendingCritical", "Вал должен состоять из одной, двух или трёх частей");
    if (in.bearings.size() + 1 != in.pieces.size())
        return calcText("BendingCritical", "Промежуточная опора нужна между каждыми двумя частями вала");
    for (const BendingTube& t : in.pieces) {
        if (!finitePositive(t.lengthMm) || !finitePositive(t.outerDiameterMm) || !finitePositive(t.wallMm))
            return calcText("BendingCritical",
                            "Длина, диаметр и толщина стенки трубы должны быть больше нуля");
        if (!(2 * t.wallMm < t.outerDiameterMm))
            return calcText("BendingCritical", "Толщина стенки должна быть меньше половины диаметра трубы");
        if (!finitePositive(t.modulusGPa) || !finitePositive(t.densityKgPerM3) || !(t.poissonRatio >= 0)
            || !(t.poissonRatio < 0.5))
            return calcText(
                "BendingCritical",
                "Модуль упругости и плотность должны быть больше нуля, коэффициент Пуассона — от 0 до 0,5");
        if (!(t.frontJointMassKg >= 0) || !(t.rearJointMassKg >= 0) || !std::isfinite(t.frontJointMassKg)
            || !std::isfinite(t.rearJointMassKg))
            return calcText("BendingCritical", "Масса шарнира не может быть отрицательной");
    }
    for (std::size_t k = 0; k < in.bearings.size(); ++k) {
        const BendingCentreBearing& b = in.bearings[k];
        if (!finitePositive(b.stiffnessNPerMm))
            return calcText("BendingCritical", "Жёсткость промежуточной опоры должна быть больше нуля");
        if (!(b.massKg >= 0) || !std::isfinite(b.massKg))
            return calcText("BendingCritical", "Масса промежуточной опоры не может быть отрицательной");
        // The overhang must stay below the piece's length, so that the part before the bearing
        // keeps a length above zero.
        if (!(b.overhangMm >= 0) || !(b.overhangMm < in.pieces[k].lengthMm))
            return calcText("BendingCritical",
                            "Вылет шарнира за опорой должен быть от нуля до длины части вала");
    }
    if (!(in.operatingSpeedPerMin >= 0) || !std::isfinite(in.operatingSpeedPerMin))
        return calcText("BendingCritical", "Рабочая частота вращения не может быть отрицательной");
    if (!finitePositive(in.limitFactor))
        return calcText("BendingCritical", "Допустимая доля критической частоты должна быть больше нуля");
    // Two elements already give a one-piece shaft 4 unknowns, enough for the three modes. The
    // upper bound limits the dense matrices: three pieces of 60 without overhangs make 362
    // unknowns.
    if (in.elementsPerPiece < 2 || in.elementsPerPiece > 60)
        return calcText("BendingCritical", "Число элементов на часть вала должно быть от 2 до 60");
    return {};
}

} // namespace

BendingCriticalResult CalcBendingCritical(const BendingCriticalInput& in)
{
    BendingCriticalResult r;
    r.error = inputError(in);
    if (!r.error.empty())
        return r;

    BendingBeamModel model;
    BendingBeamNode start;
    start.pinned = true;
    model.nodes.push_back(start);
    const std::size_t pieces = in.pieces.size();
    // At the start of each pass the last node in the model is the one this piece starts from. A
    // pass adds as many nodes as segments, which keeps the count at segments plus one, as the
    // solver requires.
    for (std::size_t k = 0; k < pieces; ++k) {
        const BendingTube& t = in.pieces[k];
        const Section s = section(t);
        const double E = t.modulusGPa * 1e9, rho = t.densityKgPerM3;
        BendingBeamSegment seg;
        seg.bendingStiffnessNm2 = E * s.I;
        seg.massPerLengthKgPerM = rho * s.A;
        seg.rotaryInertiaKgM = in.rotaryInertia ? rho * s.I : 0;
        seg.shearStiffnessN = in.shear ? s.kappa * s.G * s.A : 0;
        // The piece's front joint mass sits on the node it starts from (a hinge, or a pinned end).
        model.nodes.back().massKg += t.frontJointMassKg;
        const double L = t.lengthMm * 1e-3;
        const double e = k + 1 < pieces ? in.bearings[k].overhangMm * 1e-3 : 0;
        // Shares the elements out by length, with at least two for a part. For a 1200 mm piece
        // with a 200 mm overhang and 20 elements, the parts get 17 and 3; a 10 mm overhang would
        // round to 0 and is raised to 2.
        auto elementsFor = [&](double part) {
            return std::max(2, int(std::lround(in.elementsPerPiece * part / L)));
        };
        if (e > 0) {
            seg.lengthM = L - e;
            seg.elements = elementsFor(L - e);
            model.segments.push_back(seg);
            // The bearing's node is no hinge, so the tube runs over the support with one common
            // slope.
            BendingBeamNode bearing;
            bearing.springNPerM = in.bearings[k].stiffnessNPerMm * 1e3;
            bearing.massKg = in.bearings[k].massKg;
            model.nodes.push_back(bearing);
            seg.lengthM = e;
            seg.elements = elementsFor(e);
            model.segments.push_back(seg);
        } else {
            seg.lengthM = L;
            seg.elements = std::max(2, in.elementsPerPiece);
            model.segments.push_back(seg);
        }
        BendingBeamNode joint;
        joint.massKg = t.rearJointMassKg;
        if (k + 1 < pieces) {
            joint.hinge = true;
            // Without an overhang the bearing sits on the joint itself, so its spring and mass go
            // to the hinge node. A segment of zero length would be refused by the solver.
            if (e == 0) {
                joint.springNPerM = in.bearings[k].stiffnessNPerMm * 1e3;
                joint.massKg += in.bearings[k].massKg;
            }
        } else {
            joint.pinned = true;
        }
        model.nodes.push_back(joint);
    }

    const BendingBeamModes modes = CalcBendingBeamModes(model, kModes);
    if (!modes.ok) {
        r.error = calcText("BendingCritical", "Не удалось найти собственные частоты вала");
        return r;
    }
    for (double xm : modes.xM)
        r.xMm.push_back(xm * 1e3);
    for (int m = 0; m < kModes; ++m) {
        BendingCriticalMode mode;
        const double w = modes.omegaRadPerS[m];
        // For example, 314.16 rad/s is 3000 per minute and 50 Hz.
        mode.nPerMin = 30 * w / kPi;
        mode.hz = w / (2 * kPi);
        mode.sharePercent = mode.nPerMin > 0 ? in.operatingSpeedPerMin * 100 / mode.nPerMin : INFINITY;
        // The band is a tenth of the half-critical speed to either side, ends included: for a
        // critical speed of 6000 it runs from 2700 to 3300.
        mode.nearHalfCritical =
            std::abs(in.operatingSpeedPerMin - mode.nPerMin / 2) <= 0.1 * mode.nPerMin / 2;
        mode.deflection = modes.deflection[m];
        // An eigenvector's scale and sign are arbitrary. Dividing by the largest value with its
        // sign kept makes the peak exactly +1 and holds the rest between -1 and 1; a shape of
        // zeros is left alone.
        double big = 0;
        for (double v : mode.deflection)
            if (std::abs(v) > std::abs(big))
                big = v;
        if (big != 0)
            for (double& v : mode.deflection)
                v /= big;
        r.modes.push_back(std::move(mode));
    }
    // The limit rests on the first mode: a factor of 0.7 and a first critical speed of 6000 allow
    // up to 4200, that speed included.
    r.limitPerMin = in.limitFactor * r.modes[0].nPerMin;
    r.withinLimit = in.operatingSpeedPerMin <= r.limitPerMin;
    r.dofs = modes.dofs;
    r.ok = true;
    return r;
}

// Applies to a one-piece shaft only, and `r` must be the result computed from the same `in`. In
// other cases the comparison returns before ok is set.
BendingSingleTubeComparison CompareWithSingleTube(const BendingCriticalInput& in,
                                                  const BendingCriticalResult& r)
{
    BendingSingleTubeComparison c;
    if (!r.ok || r.modes.empty() || in.pieces.size() != 1)
        return c;
    const BendingTube& t = in.pieces[0];
    CriticalSpeedInput tab;
    tab.nePerMin = 1;
    tab.gearRatio = 1;
    // The closed formula takes centimetres, the tube is given in millimetres.
    tab.outerDiameterCm = t.outerDiameterMm / 10;
    tab.innerDiameterCm = (t.outerDiameterMm - 2 * t.wallMm) / 10;
    tab.lengthCm = t.lengthMm / 10;
    const CriticalSpeedResult single = CalcCriticalSpeed(tab);
    if (!single.ok)
        return c;
    c.singleTubePerMin = single.ncr;
    // The same closed form, the constant's E/ρ replaced by the tube's.
    c.materialPerMin =
        single.ncr * std::sqrt(t.modulusGPa * 1e9 / t.densityKgPerM3 / kCriticalSpeedSteelEOverRho);
    c.firstPerMin = r.modes[0].nPerMin;
    // The two percentages compound rather than add. If the tube's E/ρ is 0.81 of the constant, the
    // root is 0.9 and this one is -10; a further -5 from the model puts the first speed at 0.9 x
    // 0.95 = 0.855 of the single-tube value.
    c.materialPercent = (c.materialPerMin / c.singleTubePerMin - 1) * 100;
    c.modelPercent = (c.firstPerMin / c.materialPerMin - 1) * 100;
    c.ok = true;
    return c;
}
