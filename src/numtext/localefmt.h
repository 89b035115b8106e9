#pragma once
// Number texts in the user's locale (QLocale()): thin Qt wrappers over the calc layer's formats.

#include <QString>

#include "numfmt.h"

/// Decimal and group separators of QLocale() (Russian: "," and a no-break space).
numfmt::Separators localeSeparators();

/// FormatFloat with a fixed pattern such as "00.00" in the user's locale.
QString fmtPattern(const char* pattern, double value);
/// Fixed-point text with `decimals` digits (0: whole number) in the user's locale.
QString fmtFixed(double value, int decimals);
/// Two decimals with thousands grouping.
QString fmtGrouped2(double value);
/// Shortest general form with `precision` significant digits (15: the plain general form).
QString fmtGeneral(double value, int precision = 15);
/// Reads a number written in the user's locale; false for anything else.
bool parseLocaleNumber(const QString& text, double& value);
