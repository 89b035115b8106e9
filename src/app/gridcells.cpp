#include "gridcells.h"

#include "localefmt.h"
#include "recordset.h"
#include "recordsetmodel.h"

namespace cells {

QString numberText(double value)
{
    return fmtGeneral(value);
}

QString cellText(const QVariant& cell)
{
    const int type = cell.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float)
        return numberText(cell.toDouble());
    return plainText(cell); // whole numbers and texts are written alike in every language
}

bool parseNumber(const QString& text, double& value, bool* beyondRange)
{
    return numfmt::ParseGeneral(text.toStdString(), localeSeparators(), value, beyondRange);
}

} // namespace cells

LocaleCells::LocaleCells(RecordSetModel& records, QObject* parent)
    : QIdentityProxyModel(parent), m_records(records)
{
    setSourceModel(&records);
}

QVariant LocaleCells::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole)
        return cells::cellText(QIdentityProxyModel::data(index, Qt::EditRole));
    return QIdentityProxyModel::data(index, role);
}

bool LocaleCells::setData(const QModelIndex& index, const QVariant& value, int role)
{
    m_refusal.reset();
    RecordSet* rs = m_records.recordSet();
    if (role != Qt::EditRole || !rs || !(flags(index) & Qt::ItemIsEditable))
        return QIdentityProxyModel::setData(index, value, role);
    const QString field = m_records.fieldOfColumn(index.column());
    using Kind = Database::Column::Kind;
    const Kind kind = rs->fieldKind(field);
    if (value.typeId() != QMetaType::QString || (kind != Kind::Real && kind != Kind::Integer))
        return QIdentityProxyModel::setData(index, value, role);
    const QString text = value.toString();
    if (text.trimmed().isEmpty())
        return QIdentityProxyModel::setData(index, QVariant(), role); // an emptied cell stores NULL
    double number = 0.0;
    bool beyond = false;
    if (!cells::parseNumber(text, number, &beyond)) {
        m_refusal = refusedValue(text, field, beyond);
        return false;
    }
    return QIdentityProxyModel::setData(index, number, role);
}

const StorageError* LocaleCells::refusal() const
{
    return m_refusal ? &*m_refusal : m_records.refusal();
}
