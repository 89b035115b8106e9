#pragma once
// Numbers as text in the user's locale, the way the grids and record-set fields show and take them
// (storage-internal).

#include <QString>
#include <QVariant>

namespace storage {

/// Shortest general form with up to 15 significant digits in QLocale(), without digit grouping, as
/// the labels and the chart marks write it: 5 gives "5", 12.5 gives "12,5" under Russian settings.
QString numberText(double value);
/// A cell as text: numbers through numberText (whole numbers as they are), NULL as an empty text.
QString cellText(const QVariant& cell);
/// Reads a number written in QLocale() (Russian "12,5", "1,5E-6"), else with a point ("12.5").
/// Leading and trailing blanks are ignored. False for an empty or unreadable text; `beyondRange`, when
/// given, then tells a number beyond what a double holds ("1E999").
bool parseNumber(const QString& text, double& value, bool* beyondRange = nullptr);

} // namespace storage
