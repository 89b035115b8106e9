#include "angularvelocity.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "numfmt.h"

namespace {

// The table keeps every value as the text of its pattern read back as a number; going through the
// same text here makes the rows, and everything computed from them, equal to what the table holds.
double stored(std::string_view pattern, double value)
{
    if (!std::isfinite(value))
        return value;
    static const numfmt::Separators plain{".", ""};
    double back = value;
    numfmt::ParseNumber(numfmt::FormatFloat(pattern, value, plain), plain, back);
    return back;
}

// Whole degrees of the driving angle, halves to the even number.
double roundHalfEven(double x)
{
    const double lower = std::floor(x);
    const double diff = x - lower;
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1;
    return std::fmod(lower, 2) == 0 ? lower : lower + 1;
}

} // namespace

double DrivenVelocity(double W1, double beta1Rad, double alfaRad)
{
    // Hooke's joint: W2/W1 = cosB / (1 − sin²B·cos²α), written with tan α so that α = 90° needs
    // no special case (the tangent there is huge but finite and the ratio tends to cos B).
    const double cosB = std::cos(beta1Rad);
    const double tan2 = std::tan(alfaRad) * std::tan(alfaRad);
    return W1 * cosB * (1 + tan2) / (cosB * cosB + tan2);
}

double NonUniformity(double wmax, double wmin, double divisor)
{
    return (wmax - wmin) / divisor;
}

double FullCycle(double emax, double emin)
{
    return std::fabs(emin) + std::fabs(emax);
}

AngularVelocityResult CalcAngularVelocity(const AngularVelocityInput& in)
{
    AngularVelocityResult r;
    r.Betta1Rad = in.beta1Deg * std::numbers::pi / 180;
    r.W1 = in.nPerMin * std::numbers::pi / 30;
    // Time of one step at constant driving speed; infinite at n = 0, which makes every E zero.
    r.stepTimeS = 60 / in.nPerMin * in.stepDeg / 360;
    r.UDivisor = in.previousUDivisor;

    const double cosB = std::cos(r.Betta1Rad);
    VelocityRow first;
    first.W = stored("000.00000", DrivenVelocity(r.W1, r.Betta1Rad, 0));
    r.rows.push_back(first);

    // Whole steps from 0: the end angle itself is reached only when it is a multiple of the step.
    const int N = in.stepDeg == 0 ? 0 : in.endAngleDeg / in.stepDeg;
    double a = 0; // driving angle of the previous row, whole degrees
    for (int j = 1; j <= N; ++j) {
        VelocityRow row;
        row.Alfa = stored("000.00", a + in.stepDeg);
        a = roundHalfEven(row.Alfa);
        const double alfa = a * std::numbers::pi / 180;
        row.W = stored("000.00000", DrivenVelocity(r.W1, r.Betta1Rad, alfa));
        // Principal arctangent: past 90° the driven angle is counted from the other half turn.
        row.Alfa2 = stored("00.0000", std::atan(std::tan(alfa) / cosB) * 180 / std::numbers::pi);
        r.rows.push_back(row);
    }

    // Acceleration of each row: backward difference of the stored velocities over one step.
    for (int k = 1; k <= N; ++k)
        r.rows[k].E = stored("000.00000", (r.rows[k].W - r.rows[k - 1].W) / r.stepTimeS);
    if (N >= 1)
        r.UDivisor = r.rows[N - 1].W;

    r.Wmax = r.Wmin = r.rows[0].W;
    r.Emax = r.Emin = r.rows[0].E;
    for (const VelocityRow& row : r.rows) {
        r.Wmax = std::fmax(r.Wmax, row.W);
        r.Wmin = std::fmin(r.Wmin, row.W);
        r.Emax = std::fmax(r.Emax, row.E);
        r.Emin = std::fmin(r.Emin, row.E);
    }
    r.U = NonUniformity(r.Wmax, r.Wmin, r.UDivisor);
    r.fullCycle = FullCycle(r.Emax, r.Emin);
    return r;
}
