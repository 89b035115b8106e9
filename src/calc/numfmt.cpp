#include "numfmt.h"

#include <vector>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace numfmt {

namespace {

// A finite value as decimal digits: value = ±0.d1d2d3... × 10^pointPos, i.e. pointPos digits stand
// before the decimal point (none or fewer than that when pointPos ≤ 0). An empty digit string is zero.
// The digits come from the shortest text that reads back as the same double, so a value typed or
// stored as 2.675 is rounded as the engineer wrote it, not as its binary neighbour 2.67499999...
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zeros
    int pointPos = 0;
};

Decimal toDecimal(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string text(buf, res.ptr); // "d.ddde±XX" or "de±XX"
    const auto ePos = text.find('e');
    for (std::size_t i = 0; i < ePos; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    d.pointPos = std::atoi(text.c_str() + ePos + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the dropped ones.
void roundToDigits(Decimal& d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) { // even the first digit lies below half a unit of the kept place
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else { // 9...9 became 10...0: one more integer digit
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

void roundToDecimals(Decimal& d, int decimals)
{
    roundToDigits(d, d.pointPos + decimals);
}

bool isZero(const Decimal& d)
{
    return d.digits.empty();
}

char digitAt(const Decimal& d, int index) // index 0 is the first significant digit
{
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string nonFinite(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

std::string group(const std::string& integerPart, const std::string& groupSep)
{
    std::string out;
    const int n = static_cast<int>(integerPart.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += groupSep;
        out += integerPart[i];
    }
    return out;
}

// Fixed-point text of an already rounded value: at least minInt integer digits, exactly `decimals`
// decimals. A value rounded to zero carries no minus sign.
std::string renderFixed(const Decimal& d, int minInt, int decimals, const Separators& sep, bool grouped)
{
    std::string integerPart;
    for (int i = 0; i < d.pointPos; ++i)
        integerPart += digitAt(d, i);
    if (static_cast<int>(integerPart.size()) < minInt)
        integerPart.insert(0, minInt - integerPart.size(), '0');

    std::string out;
    if (d.negative && !isZero(d))
        out += '-';
    out += grouped ? group(integerPart, sep.group) : integerPart;
    if (decimals > 0) {
        out += sep.decimal;
        for (int i = 0; i < decimals; ++i)
            out += digitAt(d, d.pointPos + i);
    }
    return out;
}

} // namespace

std::string FormatFloat(std::string_view pattern, double value, const Separators& sep)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    // Only '0' (a digit always shown) and '.' (the decimal separator) carry meaning in the patterns used.
    int minInt = 0;
    int decimals = 0;
    bool afterPoint = false;
    for (const char c : pattern) {
        if (c == '.')
            afterPoint = true;
        else if (c == '0')
            ++(afterPoint ? decimals : minInt);
    }
    Decimal d = toDecimal(value);
    roundToDecimals(d, decimals);
    return renderFixed(d, minInt, decimals, sep, false);
}

std::string FormatFixed(double value, int decimals, const Separators& sep)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    decimals = std::max(decimals, 0);
    Decimal d = toDecimal(value);
    roundToDecimals(d, decimals);
    return renderFixed(d, 1, decimals, sep, false);
}

std::string FormatGrouped2(double value, const Separators& sep)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    Decimal d = toDecimal(value);
    // One rounding at whichever place comes first: the second decimal or the eighth significant digit.
    roundToDigits(d, std::min(d.pointPos + 2, 8));
    return renderFixed(d, 1, 2, sep, true);
}

std::string FormatGeneral(double value, const Separators& sep, int precision)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    precision = std::clamp(precision, 1, 17); // a double holds no more than 17 significant digits
    Decimal d = toDecimal(value);
    roundToDigits(d, precision);
    if (isZero(d))
        return "0";

    std::string out = d.negative ? "-" : "";
    const int exponent = d.pointPos - 1; // value = d.ddd × 10^exponent
    if (exponent >= precision || exponent < -5) {
        out += d.digits[0];
        if (d.digits.size() > 1)
            out += sep.decimal + d.digits.substr(1);
        out += 'E';
        if (exponent < 0)
            out += '-';
        out += std::to_string(std::abs(exponent));
        return out;
    }
    if (d.pointPos <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < d.pointPos; ++i)
            out += digitAt(d, i);
    }
    const int decimals = static_cast<int>(d.digits.size()) - d.pointPos;
    if (decimals > 0) {
        out += sep.decimal;
        for (int i = 0; i < decimals; ++i)
            out += digitAt(d, d.pointPos + i);
    }
    return out;
}

namespace {

// Rebuilds a number written with `sep` in the C form ("-123.45", "1.5e-6") for from_chars; false
// for anything that is not one complete number. Grouping is tolerated in the integer part only.
bool toCForm(std::string_view text, const Separators& sep, bool allowExponent, std::string& plain)
{
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-') {
        plain += '-';
        ++pos;
    }
    bool anyDigit = false;
    bool point = false;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            plain += c;
            anyDigit = true;
            ++pos;
        } else if (!sep.decimal.empty() && !point && text.substr(pos).starts_with(sep.decimal)) {
            plain += '.';
            point = true;
            pos += sep.decimal.size();
        } else if (!sep.group.empty() && !point && anyDigit && text.substr(pos).starts_with(sep.group)) {
            pos += sep.group.size(); // grouping of the integer part is tolerated, not required
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    if (pos < text.size() && allowExponent && (text[pos] == 'E' || text[pos] == 'e')) {
        plain += 'e';
        ++pos;
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
            plain += text[pos++];
        const std::size_t digitsFrom = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            plain += text[pos++];
        if (pos == digitsFrom)
            return false;
    }
    return pos == text.size();
}

bool readCForm(const std::string& plain, double& value, bool* beyondRange = nullptr)
{
    double parsed = 0;
    const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    if (beyondRange)
        *beyondRange = res.ec == std::errc::result_out_of_range;
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size())
        return false; // out of the range of a double
    value = parsed;
    return true;
}

} // namespace

bool ParseNumber(std::string_view text, const Separators& sep, double& value)
{
    std::string plain;
    return toCForm(text, sep, false, plain) && readCForm(plain, value);
}

namespace {

// A group mark in typed text: the locale's group separator, a blank, a no-break space or a narrow
// no-break space. Returns its length in bytes at `pos`, 0 when there is none.
std::size_t groupMarkAt(std::string_view text, std::size_t pos, const Separators& sep)
{
    const std::string_view rest = text.substr(pos);
    if (!sep.group.empty() && rest.starts_with(sep.group))
        return sep.group.size();
    for (std::string_view blank :
         {std::string_view(" "), std::string_view("\u00A0"), std::string_view("\u202F")})
        if (rest.starts_with(blank))
            return blank.size();
    return 0;
}

// Runs of digits split by group marks form thousands: the first of one to three digits, each other of
// exactly three.
bool groupedInThrees(const std::vector<std::string>& runs)
{
    if (runs.empty() || runs.front().empty() || runs.front().size() > 3)
        return false;
    for (std::size_t k = 1; k < runs.size(); ++k)
        if (runs[k].size() != 3)
            return false;
    return true;
}

} // namespace

TypedNumber ReadTyped(std::string_view text, const Separators& sep, bool allowFraction, bool allowExponent)
{
    // The other language's decimal separator: the point where the comma is decimal, the comma where
    // the point is (it is then also the group separator, and its reading is decided below).
    const std::string other = sep.decimal == "." ? "," : ".";
    const bool commaGroups = sep.decimal == "." && sep.group == ",";
    std::size_t pos = 0;
    std::string sign;
    if (pos < text.size() && text[pos] == '-') {
        sign = "-";
        ++pos;
    }
    std::vector<std::string> runs(1); // digit runs of the whole part, split by group marks
    bool blankMark = false;           // a blank among those marks (never a decimal separator)
    std::string fraction;
    bool decimal = false; // a decimal separator seen (the locale's or the other one)
    bool anyDigit = false;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            (decimal ? fraction : runs.back()).push_back(c);
            anyDigit = true;
            ++pos;
        } else if (!decimal && text.substr(pos).starts_with(sep.decimal)) {
            decimal = true;
            pos += sep.decimal.size();
        } else if (!commaGroups && !decimal && text.substr(pos).starts_with(other)) {
            decimal = true;
            pos += other.size();
        } else if (std::size_t g = groupMarkAt(text, pos, sep); g > 0 && !decimal) {
            blankMark = blankMark || !text.substr(pos).starts_with(sep.group);
            runs.emplace_back();
            pos += g;
        } else {
            break;
        }
    }
    std::string exponent;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        if (!allowExponent || !anyDigit)
            return {TypedKind::Invalid, {}};
        exponent = "e";
        ++pos;
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
            exponent += text[pos++];
        const std::size_t digitsFrom = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            exponent += text[pos++];
        if (pos == digitsFrom)
            return {TypedKind::Invalid, {}};
    }
    if (pos != text.size())
        return {TypedKind::Invalid, {}};
    if (!anyDigit) // "", "-", ",", "-," while the user is still typing; more marks are no number
        return {runs.size() > 2 ? TypedKind::Invalid : TypedKind::NoDigits, {}};

    std::string whole;
    if (runs.size() == 2 && commaGroups && !blankMark && !decimal && exponent.empty() && allowFraction) {
        // One comma where the comma groups thousands: "3000,5" can only be a decimal comma, "1,980"
        // may be either.
        const std::string& left = runs[0];
        const std::string& right = runs[1];
        if (right.size() == 3 && !left.empty() && left.size() <= 3 && left[0] != '0')
            return {TypedKind::Ambiguous, {}};
        whole = left;
        fraction = right;
        decimal = true;
    } else if (runs.size() > 1) {
        if (!groupedInThrees(runs))
            return {TypedKind::Grouping, {}};
        for (const std::string& r : runs)
            whole += r;
    } else {
        whole = runs[0];
    }
    if (decimal && !allowFraction)
        return {TypedKind::Fraction, {}};
    std::string plain = sign + (whole.empty() ? "0" : whole);
    if (!fraction.empty())
        plain += "." + fraction;
    return {TypedKind::Number, plain + exponent};
}

namespace {

std::string_view withoutBlanksAround(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

bool ParseGeneral(std::string_view text, const Separators& sep, double& value, bool* beyondRange)
{
    if (beyondRange)
        *beyondRange = false;
    const TypedNumber typed = ReadTyped(withoutBlanksAround(text), sep, true, true);
    return typed.kind == TypedKind::Number && readCForm(typed.plain, value, beyondRange);
}

bool ParseCForm(std::string_view text, double& value, bool* beyondRange)
{
    if (beyondRange)
        *beyondRange = false;
    text = withoutBlanksAround(text);
    // Digits, a sign, a point and an exponent only: no "inf", "nan" nor hexadecimal.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos)
        return false;
    return readCForm(std::string(text), value, beyondRange);
}

} // namespace numfmt
