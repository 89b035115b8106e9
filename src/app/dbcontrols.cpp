#include "dbcontrols.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QToolButton>

#include "database.h"
#include "localenumber.h"
#include "messageservice.h"
#include "recordset.h"
#include "recordsetmodel.h"
#include "widgets.h"

namespace {

/// Cells are edited as the full number's text in the user's locale: the default spin box would
/// round a real to two decimals and write that back. The record set reads the text in the locale.
class CellTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return new QLineEdit(parent);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QLineEdit*>(editor)->setText(storage::cellText(index.data(Qt::EditRole)));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }
};

} // namespace

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new CellTextDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(24);
    // The current row is shown by the selection; row numbers would only crowd the narrow grids.
    verticalHeader()->hide();
    setCursor(Qt::PointingHandCursor);
}

void TDBGrid::setRecordSet(RecordSet* rs, bool readOnly)
{
    m_rs = rs;
    m_model = new RecordSetModel(*rs, this);
    m_model->setReadOnly(readOnly);
    if (readOnly)
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(m_model);
    connect(rs, &RecordSet::currentChanged, this, &TDBGrid::followRecordSet);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_syncing || !m_rs || !current.isValid() || current.row() + 1 == m_rs->RecNo())
                    return;
                try {
                    // Leaving a row that is being changed writes it, as moving in a grid does.
                    if (m_rs->state() == RecordSet::State::Edit || m_rs->state() == RecordSet::State::Insert)
                        m_rs->Post();
                    m_rs->setRecNo(current.row() + 1);
                } catch (const StorageError& e) {
                    // The row stays pending with what was typed, and the grid goes back to it so
                    // it can be corrected or cancelled.
                    followRecordSet(m_rs->RecNo() - 1);
                    if (m_messages)
                        m_messages().show(QStringLiteral("Изменения строки не записаны в базу. Исправьте "
                                                         "значения или отмените изменения."),
                                          MessageService::Type::Error, QString::fromUtf8(e.what()));
                }
            });
}

void TDBGrid::followRecordSet(int row0)
{
    if (!m_model)
        return;
    m_syncing = true;
    if (row0 >= 0 && row0 < m_model->rowCount()) {
        const int column = std::max(0, currentIndex().column());
        setCurrentIndex(m_model->index(row0, column));
    } else {
        clearSelection();
    }
    m_syncing = false;
}

TDBNavigator::TDBNavigator(int buttons, std::function<MessageService&()> messages, QWidget* parent)
    : QWidget(parent), m_messages(std::move(messages))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    struct ButtonInfo {
        Button which;
        const char* glyph;
        const char* hint;
        const char* name;
    };
    static const ButtonInfo infos[] = {
        {nbFirst, "|◀", "Первая запись", "nbFirst"},    {nbPrior, "◀", "Предыдущая запись", "nbPrior"},
        {nbNext, "▶", "Следующая запись", "nbNext"},    {nbLast, "▶|", "Последняя запись", "nbLast"},
        {nbInsert, "+", "Вставить запись", "nbInsert"}, {nbDelete, "−", "Удалить запись", "nbDelete"},
        {nbPost, "✓", "Сохранить изменения", "nbPost"}, {nbCancel, "✗", "Отменить изменения", "nbCancel"},
    };
    for (const ButtonInfo& s : infos) {
        if (!(buttons & s.which))
            continue;
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(s.name));
        b->setText(QString::fromUtf8(s.glyph));
        b->setToolTip(QString::fromUtf8(s.hint));
        b->setCursor(Qt::PointingHandCursor);
        b->setFont(pixelFont(16));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
        m_buttons.append({s.which, b});
        const Button which = s.which;
        connect(b, &QToolButton::clicked, this, [this, which] { click(which); });
    }
}

QToolButton* TDBNavigator::button(Button which) const
{
    for (const auto& [w, b] : m_buttons)
        if (w == which)
            return b;
    return nullptr;
}

void TDBNavigator::click(Button which)
{
    if (!m_rs || !m_rs->isActive())
        return;
    try {
        const bool pending =
            m_rs->state() == RecordSet::State::Edit || m_rs->state() == RecordSet::State::Insert;
        auto move = [this, pending](int recNo) {
            if (pending)
                m_rs->Post();
            if (recNo >= 1 && recNo <= m_rs->RecordCount())
                m_rs->setRecNo(recNo);
        };
        switch (which) {
        case nbFirst:
            move(1);
            break;
        case nbPrior:
            move(m_rs->RecNo() - 1);
            break;
        case nbNext:
            move(m_rs->RecNo() + 1);
            break;
        case nbLast:
            move(m_rs->RecordCount());
            break;
        case nbInsert:
            m_rs->Insert();
            break;
        case nbDelete:
            if (m_rs->RecordCount() > 0 && m_messages().confirm(QStringLiteral("Удалить запись?")))
                m_rs->Delete();
            break;
        case nbPost:
            if (pending)
                m_rs->Post();
            break;
        case nbCancel:
            if (pending)
                m_rs->Cancel();
            break;
        }
    } catch (const StorageError& e) {
        m_messages().show(QString::fromUtf8(e.what()), MessageService::Type::Error);
    }
}
