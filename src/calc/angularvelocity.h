#pragma once
// The driven shaft's angle, velocity and acceleration behind joint 1 over an interval of the driving angle.

#include <vector>

/// Kept by the main window between velocity runs; read by the rotation of the 3D tab.
struct VelocityCalcState {
    double W1 = 0;        // driving angular velocity, rad/s
    double Betta1Rad = 0; // angle of joint 1, rad
    double UDivisor = 0;  // W of the last-but-one row of the last run with a step pass
};

/// One row of Tab_WE, each value rounded as the table stores it.
struct VelocityRow {
    double Alfa = 0;  // driving angle, degrees, 2 decimals
    double Alfa2 = 0; // driven angle, degrees, 4 decimals
    double W = 0;     // rad/s, 5 decimals
    double E = 0;     // rad/s², 5 decimals
};

struct AngularVelocityInput {
    double beta1Deg = 0;
    double nPerMin = 0;
    int endAngleDeg = 180;
    int stepDeg = 5;
    double previousUDivisor = 0; // kept when no step pass runs
};

struct AngularVelocityResult {
    std::vector<VelocityRow> rows; // row 0 first, ascending Alfa
    double Wmax = 0, Wmin = 0, Emax = 0, Emin = 0;
    double U = 0;         // (Wmax − Wmin) / UDivisor
    double fullCycle = 0; // |Emin| + |Emax|
    double W1 = 0, Betta1Rad = 0, UDivisor = 0;
    double stepTimeS = 0; // time of one step at n, seconds
};

/// Driven velocity of a Hooke's joint at driving angle alfaRad: W1·cosB·(1+tan²α)/(cos²B+tan²α).
double DrivenVelocity(double W1, double beta1Rad, double alfaRad);

/// The extremes of the driven shaft's velocity and acceleration over the rows of a run, as the rows
/// were written (rad/s, rad/s²).
struct VelocityExtremes {
    double Wmax = 0, Wmin = 0, Emax = 0, Emin = 0;
};

/// Degree of non-uniformity: (Wmax − Wmin) / divisor; undefined (NaN) or infinite when the divisor is 0.
double NonUniformity(double wmax, double wmin, double divisor);

/// Full cycle of the driven shaft's acceleration: |Emin| + |Emax|, rad/s².
double FullCycle(double emax, double emin);

/// The whole run: rows 0..N (N = end / step, 0 for a zero step), backward-difference accelerations,
/// extremes, non-uniformity and full cycle. Never fails; n = 0 gives zeros and an undefined U.
AngularVelocityResult CalcAngularVelocity(const AngularVelocityInput& in);
