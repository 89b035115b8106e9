#include "jointangles.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegToRad = std::numbers::pi / 180;
constexpr double kRadToDeg = 180 / std::numbers::pi;

// Spatial angle of a joint whose shafts meet at the two plane components (degrees): its tangent
// has the tangents of the vertical and horizontal components as its two legs.
double resultantAngle(double verticalDeg, double horizontalDeg)
{
    const double tv = std::tan(verticalDeg * kDegToRad);
    const double th = std::tan(horizontalDeg * kDegToRad);
    return std::atan(std::sqrt(tv * tv + th * th)) * kRadToDeg;
}

} // namespace

JointAnglesResult CalcMeasuredAngles(const JointAnglesInput& in)
{
    JointAnglesResult r;
    if (in.scheme != 1)
        return r;
    // Vertical components: the shaft's inclination against each unit's own inclination.
    r.B1v = std::fabs(std::fabs(in.betvDeg) - std::fabs(in.altsADeg));
    r.B2v = std::fabs(std::fabs(in.betvDeg) - std::fabs(in.altsGDeg));
    r.hasVertical = true;
    if (in.lcard == 0) {
        r.ok = false;
        r.error = "Lcard =0";
        return r;
    }
    // The shaft's angle in the top view, from the two transverse offsets across its length.
    const double btop = std::fabs(std::atan((in.ltopMax - in.ltopMin) / in.lcard) * kRadToDeg);
    r.B1h = std::fabs(btop - std::fabs(in.altoADeg));
    r.B2h = std::fabs(btop - std::fabs(in.altoGDeg));
    r.Bres1 = resultantAngle(r.B1v, r.B1h);
    r.Bres2 = resultantAngle(r.B2v, r.B2h);
    r.hasComponents = true;
    r.beta1Deg = r.Bres1;
    r.beta2Deg = r.Bres2;
    return r;
}

JointAnglesResult CalcAngleChecks(const JointAnglesInput& in)
{
    JointAnglesResult r;
    r.beta1Deg = in.beta1Deg;
    r.beta2Deg = in.beta2Deg;
    // Squares of degrees on purpose: the coefficient is defined on the angles as the engineer reads them.
    r.betaE = std::sqrt(std::fabs(r.beta1Deg * r.beta1Deg - r.beta2Deg * r.beta2Deg));
    r.betaEOk = !(r.betaE > 3);
    r.lengthBelow = in.lsMm < 460;
    r.lengthAbove = in.lsMm > 1450;
    r.minAngleOk = r.beta1Deg >= 1;
    return r;
}

JointAnglesResult CalcJointAngles(const JointAnglesInput& in)
{
    if (in.scheme != 1)
        return CalcAngleChecks(in);
    JointAnglesResult r = CalcMeasuredAngles(in);
    if (!r.ok)
        return r;
    JointAnglesInput checked = in;
    checked.beta1Deg = r.Bres1;
    checked.beta2Deg = r.Bres2;
    const JointAnglesResult checks = CalcAngleChecks(checked);
    r.betaE = checks.betaE;
    r.betaEOk = checks.betaEOk;
    r.lengthBelow = checks.lengthBelow;
    r.lengthAbove = checks.lengthAbove;
    r.minAngleOk = checks.minAngleOk;
    return r;
}
