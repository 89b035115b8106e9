#include "recordsetmodel.h"

#include "database.h"
#include "recordset.h"

RecordSetModel::RecordSetModel(RecordSet& rs, QObject* parent) : QAbstractTableModel(parent), m_rs(&rs)
{
    rebuildColumns();
    connect(&rs, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_visible.clear();
        endResetModel();
    });
    // The record set announces each change before making it, so begin/end pair around it.
    connect(&rs, &RecordSet::aboutToReset, this, [this] { beginResetModel(); });
    auto endReset = [this] {
        rebuildColumns();
        endResetModel();
    };
    connect(&rs, &RecordSet::opened, this, endReset);
    connect(&rs, &RecordSet::closed, this, endReset);
    connect(&rs, &RecordSet::fieldsChanged, this, endReset);
    connect(&rs, &RecordSet::rowAboutToBeInserted, this,
            [this](int row0) { beginInsertRows({}, row0, row0); });
    connect(&rs, &RecordSet::rowInserted, this, [this] { endInsertRows(); });
    connect(&rs, &RecordSet::rowAboutToBeRemoved, this,
            [this](int row0) { beginRemoveRows({}, row0, row0); });
    connect(&rs, &RecordSet::rowRemoved, this, [this] { endRemoveRows(); });
    connect(&rs, &RecordSet::rowChanged, this, [this](int row0) {
        if (!m_visible.isEmpty() && row0 >= 0 && row0 < rowCount())
            emit dataChanged(index(row0, 0), index(row0, int(m_visible.size()) - 1));
    });
}

void RecordSetModel::rebuildColumns()
{
    m_visible.clear();
    if (!m_rs)
        return;
    const QStringList names = m_rs->fieldNames();
    for (int i = 0; i < names.size(); ++i)
        if (m_rs->isFieldVisible(names[i]))
            m_visible << i;
}

int RecordSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_rs ? 0 : m_rs->RecordCount();
}

int RecordSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_visible.size());
}

QString RecordSetModel::fieldOfColumn(int column) const
{
    if (column < 0 || column >= m_visible.size())
        return {};
    return m_rs->fieldNames().value(m_visible[column]);
}

QVariant RecordSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= m_visible.size())
        return {};
    QVariant cell = m_rs->value(index.row(), m_visible[index.column()]);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell;
    case Qt::TextAlignmentRole: {
        const int id = cell.typeId();
        const bool number = id == QMetaType::Double || id == QMetaType::LongLong;
        return QVariant::fromValue(
            Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    default:
        return {};
    }
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Horizontal)
        return fieldOfColumn(section);
    return section + 1;
}

Qt::ItemFlags RecordSetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || !m_rs)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (!m_readOnly && m_rs->isWritable()
        && fieldOfColumn(index.column()).compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool RecordSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || index.row() >= rowCount())
        return false;
    const QString field = fieldOfColumn(index.column());
    m_refusal.reset();
    try {
        // The edited row becomes current, as in any data-bound grid (a row pending elsewhere is posted).
        if (m_rs->RecNo() != index.row() + 1)
            m_rs->setRecNo(index.row() + 1);
    } catch (const StorageError& e) {
        m_refusal = e;
        return false;
    }
    // The row stays pending until it is posted: by leaving it, by the navigator's post, or by the
    // next move of the record set; the navigator's cancel drops it.
    const bool startedHere = m_rs->state() == RecordSet::State::Browse;
    try {
        m_rs->Edit();
        m_rs->setValue(field, value);
    } catch (const StorageError& e) {
        m_refusal = e;
        if (startedHere)
            m_rs->Cancel();
        return false;
    }
    return true;
}
