#pragma once
// Data-bound grid and navigator over a record set.

#include <QHash>
#include <QPointer>
#include <QTableView>
#include <QWidget>
#include <functional>

#include "recordset.h"

class LocaleCells;
class MessageService;
class QToolButton;
class RecordSetModel;

/// A grid showing a record set's visible fields; its current row follows the record set's and back.
/// Over a table of a file opened read-only an edit is refused as it would start, with a message,
/// before anything is typed. A typed value the record set refuses (a text that is not a number in a
/// numeric column) is told through the message service, and the cell's editor stays open with the
/// text so it can be corrected; the record keeps its value.
/// Every column is kept wide enough for its title and its values as shown; columns left to the grid
/// share the width it has to spare, so it scrolls sideways only when the columns need more than
/// its width. A column whose width was set from outside (the program, the user) keeps it while that
/// is enough for its values.
class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);
    using QTableView::edit; // the public edit(index), beside the override below
    /// Binds the grid; a record set that goes first leaves the grid empty.
    void setRecordSet(RecordSet* rs, bool readOnly = false);
    RecordSet* recordSet() const { return m_rs; }
    /// The record set's typed cells; the grid shows them through model(), in the user's locale.
    RecordSetModel* recordModel() const { return m_model; }
    /// Whether the user may edit the cells; when not, the grid opens no editor and its tooltip says
    /// `why` (a file open read-only, a server role that may only read).
    void setWritable(bool writable, const QString& why = QString());
    /// Where a row that cannot be written is reported (the window's message service).
    void setMessages(std::function<MessageService&()> messages) { m_messages = std::move(messages); }
    /// Tooltips of the column titles, by field name: the quantity and its unit.
    void setColumnHints(QHash<QString, QString> hints) { m_hints = std::move(hints); }
    /// The tooltip of a shown column's title (empty when it has none).
    QString columnHint(int column) const;
    /// The width a column needs for its title and for every value as shown, in pixels.
    int neededColumnWidth(int column) const;
    /// Widens the columns to what they need at once (it is also done after every change of the
    /// rows, once the events of that change are through).
    void fitColumns();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class CellTextDelegate;
    /// The delegate's setData was refused: the editor is opened again on `index` with `typed` once
    /// the closing editor is gone, after the message.
    void keepRefusedText(const QModelIndex& index, const QString& typed);
    void reopenRefused();
    void followRecordSet(int row0);
    void scheduleFit();
    QHash<QString, QString> m_hints;
    QVector<int> m_fittedWidths; // what fitColumns() last set, to tell widths set from outside
    bool m_fitScheduled = false;
    std::function<MessageService&()> m_messages;
    QPointer<RecordSet> m_rs;
    RecordSetModel* m_model = nullptr;
    LocaleCells* m_cells = nullptr; // the grid's model: m_model's cells as the user reads them
    bool m_syncing = false;
    QPersistentModelIndex m_refusedCell; // a cell whose typed text was refused, until it is reopened
    QString m_refusedText;
    bool m_refillEditor = false; // the editor being opened takes m_refusedText, not the cell's value
    EditTriggers m_editTriggers; // the grid's own triggers while setWritable(false) holds them off
    bool m_lockedTriggers = false;
};

/// Buttons that move through and change a record set. Delete asks for confirmation first.
class TDBNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button {
        nbFirst = 1,
        nbPrior = 2,
        nbNext = 4,
        nbLast = 8,
        nbInsert = 16,
        nbDelete = 32,
        nbPost = 64,
        nbCancel = 128
    };

    /// `messages` gives the window's message service at the moment it is needed.
    TDBNavigator(int buttons, std::function<MessageService&()> messages, QWidget* parent = nullptr);
    void setRecordSet(RecordSet* rs) { m_rs = rs; }
    /// The button for `which` (nullptr when not offered).
    QToolButton* button(Button which) const;
    /// Runs a button's action as a click would.
    void click(Button which);
    /// Whether the buttons that change the record set (insert, delete, post, cancel) are enabled;
    /// disabled ones say `why` in their tooltip.
    void setWritable(bool writable, const QString& why = QString());

private:
    QPointer<RecordSet> m_rs;
    std::function<MessageService&()> m_messages;
    QList<QPair<Button, QToolButton*>> m_buttons;
};
