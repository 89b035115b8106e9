#include "criticalspeed.h"

#include <cmath>

#include "calctext.h"

namespace {

/// What to enter when the k-th input (0-based, in the order checked) is empty.
std::string missingInputMessage(int k)
{
    switch (k) {
    case 0:
        return calcText("CriticalSpeed", "Введите частоту вращения двигателя.");
    case 1:
        return calcText("CriticalSpeed", "Введите передат. число КПП.");
    case 2:
        return calcText("CriticalSpeed", "Введите диаметр наружный вала.");
    case 3:
        return calcText("CriticalSpeed", "Введите диаметр внутренний вала.");
    default:
        return calcText("CriticalSpeed", "Введите длину между шарнирами (см схему).");
    }
}

} // namespace

CriticalSpeedResult CalcCriticalSpeed(const CriticalSpeedInput& in)
{
    CriticalSpeedResult r;
    // Only an empty (zero) field is refused, first one first; the others are not looked at then.
    const double values[] = {in.nePerMin, in.gearRatio, in.outerDiameterCm, in.innerDiameterCm, in.lengthCm};
    for (int k = 0; k < 5; ++k) {
        if (values[k] == 0) {
            r.failedInput = k + 1;
            r.error = missingInputMessage(k);
            return r;
        }
    }
    r.ok = true;
    r.n = in.nePerMin / in.gearRatio;
    // First bending critical speed of a steel tube, diameters and length in centimetres.
    r.ncr = 11850000
            * std::sqrt(in.outerDiameterCm * in.outerDiameterCm + in.innerDiameterCm * in.innerDiameterCm)
            / (in.lengthCm * in.lengthCm);
    r.sharePercent = r.n * 100 / r.ncr;
    return r;
}
