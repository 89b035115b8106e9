#pragma once
// Number texts of the result fields and labels, independent of any UI toolkit.
// Every function takes the locale's separators, so the same code serves a Russian
// ("," and a no-break space) and an English ("." and ",") user.

#include <string>
#include <string_view>

namespace numfmt {

struct Separators {
    std::string decimal = ",";    // UTF-8
    std::string group = "\u00A0"; // UTF-8; Russian groups with a no-break space
};

/// Fixed pattern such as "00.00", "000.000", "0.0", "000.00000": the digits before the
/// point give the least number of integer digits (leading zeros), those after it the
/// exact number of decimals. Rounds half away from zero on the decimal value.
/// A value that rounds to zero shows no minus sign. Non-finite: "INF", "-INF", "NAN".
std::string FormatFloat(std::string_view pattern, double value, const Separators& sep);

/// Fixed-point text with `decimals` digits (the numeric field's text; decimals 0 = whole number).
std::string FormatFixed(double value, int decimals, const Separators& sep);

/// Two decimals with thousands grouping, the value first rounded to 8 significant digits
/// (7 gives "7,00"; 12345.678 gives "12 345,68").
std::string FormatGrouped2(double value, const Separators& sep);

/// Shortest general form: up to `precision` significant digits, trailing zeros dropped,
/// no separator for a whole number; scientific ("1,23E3", "1E-6") when the decimal
/// exponent is `precision` or more, or the value is below 0.00001 in magnitude.
/// precision 15 is the plain general form (5 gives "5", 12.5 gives "12,5").
std::string FormatGeneral(double value, const Separators& sep, int precision = 15);

/// Reads a text written with the given separators back into a number (group separators
/// ignored). Returns false for anything that is not a complete number.
bool ParseNumber(std::string_view text, const Separators& sep, double& value);

/// Reads a number as the grids show and take it: the general form, exponent allowed ("1,5E-6"),
/// blanks around it ignored; where the decimal separator is not ".", a text written with "." and
/// no grouping is read as well ("12.5"). False for an empty or unreadable text; `beyondRange`, when
/// given, then tells a number written correctly but beyond what a double holds ("1E999", "1E-999").
bool ParseGeneral(std::string_view text, const Separators& sep, double& value, bool* beyondRange = nullptr);

} // namespace numfmt
