#pragma once
// Critical speed of the shaft tube and the share of it that the shaft reaches.

#include <string>

struct CriticalSpeedInput {
    double ne = 0; // maximum engine speed, min-1
    double i = 0;  // gearbox ratio
    double D = 0;  // tube outer diameter, cm
    double d = 0;  // tube inner diameter, cm
    double L = 0;  // length between the joints, cm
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
