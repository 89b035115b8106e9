#pragma once
// Critical speed of the shaft tube and the share of it that the shaft reaches.

#include <string>

struct CriticalSpeedInput {
    double nePerMin = 0;        // maximum engine speed, min-1
    double gearRatio = 0;       // gearbox ratio
    double outerDiameterCm = 0; // tube outer diameter, cm
    double innerDiameterCm = 0; // tube inner diameter, cm
    double lengthCm = 0;        // length between the joints, cm

    bool operator==(const CriticalSpeedInput&) const = default;
};

struct CriticalSpeedResult {
    bool ok = false;
    int failedInput = 0; // 1..5: the first input (ne, i, D, d, L) that is exactly 0
    std::string error;   // its message, UTF-8
    double n = 0;        // shaft speed, min-1
    double ncr = 0;      // critical speed, min-1
    double sharePercent = 0;
};

/// ncr = 11 850 000 · sqrt(D² + d²) / L². Only an exact zero is refused; negatives pass.
CriticalSpeedResult CalcCriticalSpeed(const CriticalSpeedInput& in);
