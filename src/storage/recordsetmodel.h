#pragma once
// Table model over a record set, for the data-bound grids: one row per snapshot row, one
// column per visible field, each cell its typed value (a real, a whole number, a text, NULL as an
// invalid value). How numbers look to the user is the window's binding's to say.

#include <QAbstractTableModel>
#include <QPointer>

#include <optional>

#include "database.h"

class RecordSet;

class RecordSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    /// A model over `rs`; follows its rows, values and field visibility. Should the record set go
    /// before the model (the window's data layer is taken down before its grids), the model is
    /// left empty.
    explicit RecordSetModel(RecordSet& rs, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Edits the cell: its row becomes current and pending (Edit, set); it is written to the file
    /// when the row is posted (leaving it, the navigator's post). Returns false for a value the
    /// column cannot take (RecordSet::setValue); the cell then keeps its value, and refusal() says why.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// Why the last setData() of an editable cell failed (nullptr after one that succeeded): for a
    /// value the column cannot take, isValueRefused() and a sentence naming the value and the column.
    const StorageError* refusal() const { return m_refusal ? &*m_refusal : nullptr; }

    /// A read-only model refuses setData and shows no cell as editable (the velocity grid).
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    RecordSet* recordSet() const { return m_rs; }
    /// Field name shown in a model column.
    QString fieldOfColumn(int column) const;

private:
    QPointer<RecordSet> m_rs;
    std::optional<StorageError> m_refusal;
    bool m_readOnly = false;
    QVector<int> m_visible; // record-set column of each model column
    void rebuildColumns();
};
