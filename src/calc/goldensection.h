#pragma once
// A golden-section search for the least value of a function of one variable on an interval: the drive
// line's peaks and phases, and the pinion angle over the axle's travel, take it after a coarse scan has
// bracketed the minimum (it finds a local minimum only).

// A golden-section search for the least value of f in [a, b]: the bracket and its two inner points with
// their values, as they stand once the bracket is no wider than `tolerance` or after `maxSteps` steps.
struct GoldenBracket {
    double a, b, c, d, fc, fd;
};
inline constexpr double kGoldenRatioConjugate = 0.6180339887498949;

template <class F> GoldenBracket goldenMinimum(F f, double a, double b, double tolerance, int maxSteps)
{
    double c = b - kGoldenRatioConjugate * (b - a), d = a + kGoldenRatioConjugate * (b - a);
    double fc = f(c), fd = f(d);
    for (int i = 0; i < maxSteps && b - a > tolerance; ++i) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - kGoldenRatioConjugate * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + kGoldenRatioConjugate * (b - a);
            fd = f(d);
        }
    }
    return {a, b, c, d, fc, fd};
}
