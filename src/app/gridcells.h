#pragma once
// The data-bound grids' numbers as the user reads and types them: the record sets hold typed values
// (a real, a whole number, a text, NULL); a grid shows a number in the user's locale and reads a
// number typed in it back to the value the record set stores.

#include <QIdentityProxyModel>
#include <QString>
#include <QVariant>

#include <optional>

#include "database.h"

class RecordSetModel;

namespace cells {

/// Shortest general form with up to 15 significant digits in QLocale(), without digit grouping, as
/// the labels and the chart marks write it: 5 gives "5", 12.5 gives "12,5" under Russian settings.
QString numberText(double value);
/// A cell as the grid shows it: numbers through numberText (whole numbers as they are), NULL as an
/// empty text, a text as it is.
QString cellText(const QVariant& cell);
/// Reads a number written in QLocale() (Russian "12,5", "1,5E-6"), else with a point ("12.5").
/// Leading and trailing blanks are ignored. False for an empty or unreadable text; `beyondRange`, when
/// given, then tells a number beyond what a double holds ("1E999").
bool parseNumber(const QString& text, double& value, bool* beyondRange = nullptr);

} // namespace cells

/// A record set's cells as a grid shows and takes them: DisplayRole is the cell's text in the user's
/// locale, EditRole the typed value. A text set on a numeric column is read as a number in the
/// user's locale (an empty one clears the cell); a text that is no number is refused with the
/// record set's sentence for a value the column cannot take, and nothing changes.
class LocaleCells : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit LocaleCells(RecordSetModel& records, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// Why the last setData() failed (nullptr after one that succeeded): the text this binding could
    /// not read, or what the record set refused.
    const StorageError* refusal() const;

private:
    RecordSetModel& m_records;
    std::optional<StorageError> m_refusal;
};
