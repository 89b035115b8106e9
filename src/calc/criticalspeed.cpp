#include "criticalspeed.h"

#include <cmath>

CriticalSpeedResult CalcCriticalSpeed(const CriticalSpeedInput& in)
{
    CriticalSpeedResult r;
    // Only an empty (zero) field is refused, first one first; the others are not looked at then.
    const struct {
        double value;
        const char* message;
    } checks[] = {
        {in.nePerMin, "Введите частоту вращения двигателя."},
        {in.gearRatio, "Введите передат. число КПП."},
        {in.outerDiameterCm, "Введите диаметр наружный вала."},
        {in.innerDiameterCm, "Введите диаметр внутренний вала."},
        {in.lengthCm, "Введите длину между шарнирами (см схему)."},
    };
    for (int k = 0; k < 5; ++k) {
        if (checks[k].value == 0) {
            r.failedInput = k + 1;
            r.error = checks[k].message;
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
