#include "localenumber.h"

#include <QLocale>

namespace storage {

namespace {

QLocale userLocaleUngrouped()
{
    QLocale loc;
    loc.setNumberOptions(loc.numberOptions() | QLocale::OmitGroupSeparator);
    return loc;
}

} // namespace

QString numberText(double value)
{
    return userLocaleUngrouped().toString(value, 'g', 15);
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
        return QString::number(cell.toLongLong());
    default:
        return cell.toString();
    }
}

bool parseNumber(const QString& text, double& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok) {
        // A point-decimal text ("12.5") typed under a comma locale; digit grouping is not
        // accepted here, so "1,500" is never read as fifteen hundred.
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        v = c.toDouble(t, &ok);
    }
    if (ok)
        value = v;
    return ok;
}

} // namespace storage
