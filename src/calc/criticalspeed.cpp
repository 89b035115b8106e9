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
        {in.ne, "Введите частоту вращения двигателя."},
        {in.i, "Введите передат. число КПП."},
        {in.D, "Введите диаметр наружный вала."},
        {in.d, "Введите диаметр внутренний вала."},
        {in.L, "Введите длину между шарнирами (см схему)."},
    };
    for (int k = 0; k < 5; ++k) {
        if (checks[k].value == 0) {
            r.failedInput = k + 1;
            r.error = checks[k].message;
            return r;
        }
    }
    r.ok = true;
    r.n = in.ne / in.i;
    // First bending critical speed of a steel tube, diameters and length in centimetres.
    r.ncr = 11850000 * std::sqrt(in.D * in.D + in.d * in.d) / (in.L * in.L);
    r.sharePercent = r.n * 100 / r.ncr;
    return r;
}
