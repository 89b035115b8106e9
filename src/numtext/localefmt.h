#pragma once
// Number texts in the user's locale (QLocale()): thin Qt wrappers over the calc layer's formats, and
// the date the report and the printed page carry.

#include <QString>

#include "numfmt.h"

class QDate;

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
/// `date` in the locale's short form with the year in full (an English short date has two digits of
/// the year, 12/16/26: it becomes 12/16/2026; Russian gives 16.12.2026).
QString fmtDate(const QDate& date);
/// Reads a number written in the user's locale; false for anything else.
bool parseLocaleNumber(const QString& text, double& value);
