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

/// What a number typed by the user reads as.
enum class TypedKind {
    Number,    // one number: `plain` holds it in the C form ("-1234.5", "1.5e-6")
    NoDigits,  // nothing to read yet ("", "-", ",")
    Invalid,   // not a number: a letter, a second decimal separator, a minus inside
    Ambiguous, // "1,980" where the comma groups thousands: 1980, or 1.98 typed the Russian way
    Grouping,  // group separators not in groups of three ("1,23,4", "12 34")
    Fraction,  // a decimal part where only whole numbers are taken
};
struct TypedNumber {
    TypedKind kind = TypedKind::Invalid;
    std::string plain;
};

/// Reads what the user typed, with the window's separators and the other language's habits taken
/// for what they mean, never silently multiplied:
/// - the other language's decimal separator is the decimal separator: "12.5" where the comma is
///   decimal, "3000,5" where the point is (the comma then cannot group: not three digits follow);
/// - group separators (the locale's, a blank or a no-break space) count only in groups of three in the
///   whole part, and are dropped ("3 000", "2,500.25");
/// - where the comma groups thousands, a lone comma with one to three digits before it (no leading
///   zero) and exactly three after it is Ambiguous and refused, since either reading may be meant;
/// - `allowFraction` false: a decimal part is refused (Fraction), a lone comma reads as grouping.
/// An optional leading minus; an exponent ("E-6") only with `allowExponent`. No blanks around.
TypedNumber ReadTyped(std::string_view text, const Separators& sep, bool allowFraction, bool allowExponent);

/// Reads a number as the grids show and take it: the general form, exponent allowed ("1,5E-6"),
/// blanks around it ignored, and what the user typed as ReadTyped() reads it (a text that is
/// ambiguous or badly grouped is refused). False for an empty or unreadable text; `beyondRange`, when
/// given, then tells a number written correctly but beyond what a double holds ("1E999", "1E-999").
bool ParseGeneral(std::string_view text, const Separators& sep, double& value, bool* beyondRange = nullptr);

/// Reads a number in the C form, as files and other programs write it ("12.5", "-1.5e-6"), blanks
/// around it ignored; anything else (a decimal comma, grouping, "inf", "nan") is refused. `beyondRange`
/// as ParseGeneral's.
bool ParseCForm(std::string_view text, double& value, bool* beyondRange = nullptr);

} // namespace numfmt
