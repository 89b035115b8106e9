#include "dbcontrols.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QToolTip>

#include "database.h"
#include "gridcells.h"
#include "messageservice.h"
#include "recordset.h"
#include "recordsetmodel.h"
#include "widgets.h"

/// Cells are edited as the full number's text in the user's locale: the default spin box would
/// round a real to two decimals and write that back. The grid's cells read the text in the locale.
class CellTextDelegate : public QStyledItemDelegate {
public:
    explicit CellTextDelegate(TDBGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return new QLineEdit(parent);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* line = static_cast<QLineEdit*>(editor);
        if (m_grid->m_refillEditor) {
            m_grid->m_refillEditor = false;
            line->setText(m_grid->m_refusedText);
            return;
        }
        line->setText(cells::cellText(index.data(Qt::EditRole)));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString typed = static_cast<QLineEdit*>(editor)->text();
        if (!model->setData(index, typed, Qt::EditRole))
            m_grid->keepRefusedText(index, typed);
    }

private:
    TDBGrid* m_grid;
};

namespace {

// A row the file did not take: what was typed stays pending, to be corrected or cancelled.
QString rowNotWritten()
{
    return QCoreApplication::translate(
        "TDBGrid", "Изменения строки не записаны в базу. Исправьте значения или отмените изменения.");
}

constexpr int kNotFitted = -1;  // a column this grid has not sized yet
constexpr int kSetOutside = -2; // a column whose width the program or the user chose

/// Column titles that show their quantity and unit when the pointer rests on them.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(TDBGrid* grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid)
    {
        setSectionsClickable(true);
        setHighlightSections(true);
    }
    /// The width a title needs, as the header itself measures it.
    int titleWidth(int section) const { return sectionSizeFromContents(section).width(); }

protected:
    bool viewportEvent(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(e);
            const QString hint = m_grid->columnHint(logicalIndexAt(help->pos()));
            if (hint.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), hint, this);
            return true;
        }
        return QHeaderView::viewportEvent(e);
    }

private:
    TDBGrid* m_grid;
};

// The message for a change the database did not take: a read-only file, or a server role that may
// only read, says so; the engine's words (or the file) stay the detail.
void showRefusal(MessageService& messages, const QString& text, const StorageError& e)
{
    const QString what = QString::fromUtf8(e.what());
    const QString readOnly =
        what.startsWith(readOnlyRoleMessage()) ? readOnlyRoleMessage() : readOnlyFileMessage();
    messages.show(e.isReadOnly() ? readOnly : text, MessageService::Type::Error, what);
}

} // namespace

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent)
{
    setHorizontalHeader(new GridHeader(this));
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
    m_cells = new LocaleCells(*m_model, this);
    if (readOnly)
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(m_cells);
    m_fittedWidths.clear();
    // Values change their width with every run (a sign, one more digit): the columns follow.
    // A reset gives every title the header's default width again: the columns are the grid's anew.
    connect(m_cells, &QAbstractItemModel::modelReset, this, [this] {
        m_fittedWidths.clear();
        fitColumns();
    });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                        &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(m_cells, signal, this, &TDBGrid::scheduleFit);
    connect(m_cells, &QAbstractItemModel::dataChanged, this, &TDBGrid::scheduleFit);
    connect(m_cells, &QAbstractItemModel::layoutChanged, this, &TDBGrid::scheduleFit);
    fitColumns();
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
                        showRefusal(m_messages(), rowNotWritten(), e);
                }
            });
}

QString TDBGrid::columnHint(int column) const
{
    if (!m_model || column < 0 || column >= m_model->columnCount())
        return {};
    return m_hints.value(m_model->fieldOfColumn(column));
}

int TDBGrid::neededColumnWidth(int column) const
{
    if (!model() || column < 0 || column >= model()->columnCount())
        return 0;
    int width = static_cast<const GridHeader*>(horizontalHeader())->titleWidth(column);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Texts that differ only in their digits are as wide (the grids' fonts set every digit at one
    // width), so one cell of each shape is measured: a run's hundreds of rows take a handful.
    QSet<QString> shapes;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, column);
        QString shape = index.data(Qt::DisplayRole).toString();
        for (QChar& ch : shape) {
            if (ch.isDigit())
                ch = u'0';
        }
        if (shapes.contains(shape))
            continue;
        shapes.insert(shape);
        width = std::max(width, itemDelegate()->sizeHint(option, index).width());
    }
    // One pixel for the grid line between the cells.
    return width + 1;
}

void TDBGrid::scheduleFit()
{
    if (m_fitScheduled)
        return;
    m_fitScheduled = true;
    QMetaObject::invokeMethod(this, &TDBGrid::fitColumns, Qt::QueuedConnection);
}

void TDBGrid::fitColumns()
{
    m_fitScheduled = false;
    if (!model())
        return;
    QHeaderView* header = horizontalHeader();
    const int columns = model()->columnCount();
    m_fittedWidths.resize(columns, kNotFitted);
    QVector<int> needed(columns);
    QVector<bool> own(columns);
    int taken = 0;
    int ownCount = 0;
    for (int c = 0; c < columns; ++c) {
        needed[c] = neededColumnWidth(c);
        // A width nobody but this grid has set is the grid's to change; any other one is kept,
        // only widened when the values no longer fit.
        own[c] = m_fittedWidths[c] == kNotFitted || header->sectionSize(c) == m_fittedWidths[c];
        if (own[c]) {
            taken += needed[c];
            ++ownCount;
        } else {
            taken += std::max(needed[c], header->sectionSize(c));
        }
    }
    // The width inside the frame, less the vertical scroll bar when the rows need one.
    int available = width() - 2 * frameWidth();
    const int rowsHeight = verticalHeader()->length() + header->height();
    if (rowsHeight > height() - 2 * frameWidth() && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        available -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    const int spare = std::max(0, available - taken);
    int handedOut = 0;
    int ownSeen = 0;
    for (int c = 0; c < columns; ++c) {
        int w = std::max(needed[c], header->sectionSize(c));
        if (own[c]) {
            ++ownSeen;
            // The spare width shared evenly; the last own column takes what rounding left.
            const int share = ownSeen == ownCount ? spare - handedOut : spare / ownCount;
            handedOut += share;
            w = needed[c] + share;
        }
        if (header->sectionSize(c) != w)
            header->resizeSection(c, w);
        m_fittedWidths[c] = own[c] ? w : kSetOutside;
    }
}

void TDBGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    scheduleFit();
}

bool TDBGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Only a trigger that would open an editor on an editable cell is an edit; the view also asks
    // here on every click and change of the current cell.
    const bool starts = index.isValid() && (model()->flags(index) & Qt::ItemIsEditable)
                        && state() != EditingState
                        && (trigger == AllEditTriggers || (editTriggers() & trigger));
    if (starts && m_rs && m_rs->isReadOnly()) {
        // Told before anything is typed: the file would take none of it.
        if (m_messages)
            m_messages().show(m_rs->readOnlyMessage(), MessageService::Type::Error);
        return false;
    }
    return QTableView::edit(index, trigger, event);
}

void TDBGrid::keepRefusedText(const QModelIndex& index, const QString& typed)
{
    m_refusedCell = index;
    m_refusedText = typed;
    // After the editor has closed and the event that closed it (a key, a click elsewhere) is through.
    QMetaObject::invokeMethod(this, &TDBGrid::reopenRefused, Qt::QueuedConnection);
}

void TDBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // A refused text is edited again where it was typed, not in the next cell (Tab, Enter).
    if (m_refusedCell.isValid())
        hint = QAbstractItemDelegate::NoHint;
    QTableView::closeEditor(editor, hint);
}

void TDBGrid::reopenRefused()
{
    const QPersistentModelIndex cell = std::exchange(m_refusedCell, {});
    if (!cell.isValid() || !m_model)
        return;
    if (m_messages) {
        const StorageError* why = m_cells->refusal();
        if (why && why->isValueRefused())
            m_messages().show(QString::fromUtf8(why->what()), MessageService::Type::Error);
        else if (why)
            showRefusal(m_messages(), rowNotWritten(), *why);
    }
    if (state() == EditingState)
        return; // the user has started another edit meanwhile
    setCurrentIndex(cell);
    m_refillEditor = true;
    edit(cell, AllEditTriggers, nullptr);
    m_refillEditor = false;
}

void TDBGrid::followRecordSet(int row0)
{
    if (!m_model)
        return;
    m_syncing = true;
    if (row0 >= 0 && row0 < m_model->rowCount()) {
        const int column = std::max(0, currentIndex().column());
        setCurrentIndex(m_cells->index(row0, column));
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
        {nbFirst, "|◀", QT_TR_NOOP("Первая запись"), "nbFirst"},
        {nbPrior, "◀", QT_TR_NOOP("Предыдущая запись"), "nbPrior"},
        {nbNext, "▶", QT_TR_NOOP("Следующая запись"), "nbNext"},
        {nbLast, "▶|", QT_TR_NOOP("Последняя запись"), "nbLast"},
        {nbInsert, "+", QT_TR_NOOP("Вставить запись"), "nbInsert"},
        {nbDelete, "−", QT_TR_NOOP("Удалить запись"), "nbDelete"},
        {nbPost, "✓", QT_TR_NOOP("Сохранить изменения"), "nbPost"},
        {nbCancel, "✗", QT_TR_NOOP("Отменить изменения"), "nbCancel"},
    };
    for (const ButtonInfo& s : infos) {
        if (!(buttons & s.which))
            continue;
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(s.name));
        b->setText(QString::fromUtf8(s.glyph));
        b->setToolTip(tr(s.hint));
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
            if (m_rs->RecordCount() > 0 && m_messages().confirm(tr("Удалить запись?")))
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
        showRefusal(m_messages(), tr("Действие с записью не выполнено: база данных его не приняла."), e);
    }
}

void TDBGrid::setWritable(bool writable, const QString& why)
{
    // The grid's own triggers are kept for when it may be edited again.
    if (!m_lockedTriggers)
        m_editTriggers = editTriggers();
    m_lockedTriggers = !writable;
    setEditTriggers(writable ? m_editTriggers : QAbstractItemView::NoEditTriggers);
    setToolTip(writable ? QString() : why);
}

void TDBNavigator::setWritable(bool writable, const QString& why)
{
    for (const auto& [which, button] : m_buttons) {
        if (which != nbInsert && which != nbDelete && which != nbPost && which != nbCancel)
            continue;
        if (!button->property("ownToolTip").isValid())
            button->setProperty("ownToolTip", button->toolTip());
        button->setEnabled(writable);
        button->setToolTip(writable ? button->property("ownToolTip").toString() : why);
    }
}
