#include "rotation.h"

#include <cmath>
#include <numbers>

#include "angularvelocity.h"

RotationPose CalcRotationPose(double gDeg, double bres1Deg)
{
    constexpr double kDeg = std::numbers::pi / 180;
    RotationPose p;
    // Principal arctangent: the driven yoke's angle comes round every half turn, as a two-armed
    // yoke looks the same after half a turn.
    p.drivenYokePitchDeg = std::atan(std::tan(gDeg * kDeg) / std::cos(bres1Deg * kDeg)) / kDeg - 90;
    if ((gDeg >= 0 && gDeg <= 90) || (gDeg > -90 && gDeg < 0))
        p.crossRollDeg = gDeg / 7;
    else if (gDeg > 90)
        p.crossRollDeg = (180 - gDeg) / 7;
    else
        p.crossRollDeg = (-180 - gDeg) / 7;
    return p;
}

RotationReadout CalcRotationReadout(double W1, double beta1Rad, double alfa3DRad)
{
    RotationReadout r;
    r.W2 = DrivenVelocity(W1, beta1Rad, alfa3DRad);
    r.percent = W1 == 0 ? 0 : r.W2 * 100 / W1;
    return r;
}
