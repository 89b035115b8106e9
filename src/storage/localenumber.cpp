/*
 * Turns numbers and cells into text and reads typed numbers back, choosing by a cell's stored type
 * and leaving digit work to helpers.
 */
#include "localenumber.h"

#include "localefmt.h"

namespace storage {

QString numberText(double value)
{
    return fmtGeneral(value);
}

QString cellText(const QVariant& cell)
{
    if (!cell.isValid() || cell.isNull())
        return {};
    switch (cell.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(cell.toDouble());
    case QMetaType::LongLong:
    case QMetaType::Int:
        // Kept out of numberText because a double would round large 64-bit values:
        // 9007199254740993 would become 9007199254740992.
        return QString::number(cell.toLongLong());
    default:
        return cell.toString();
    }
}

bool parseNumber(const QString& text, double& value, bool* beyondRange)
{
    return numfmt::ParseGeneral(text.toStdString(), localeSeparators(), value, beyondRange);
}

} // namespace storage
