#pragma once
// Data-bound grid and navigator over a record set.

#include <QPointer>
#include <QTableView>
#include <QWidget>
#include <functional>

#include "recordset.h"

class MessageService;
class QToolButton;
class RecordSetModel;

/// A grid showing a record set's visible fields; its current row follows the record set's and back.
class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);
    /// Binds the grid; a record set that goes first leaves the grid empty.
    void setRecordSet(RecordSet* rs, bool readOnly = false);
    RecordSet* recordSet() const { return m_rs; }
    RecordSetModel* recordModel() const { return m_model; }
    /// Where a row that cannot be written is reported (the window's message service).
    void setMessages(std::function<MessageService&()> messages) { m_messages = std::move(messages); }

private:
    void followRecordSet(int row0);
    std::function<MessageService&()> m_messages;
    QPointer<RecordSet> m_rs;
    RecordSetModel* m_model = nullptr;
    bool m_syncing = false;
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

private:
    QPointer<RecordSet> m_rs;
    std::function<MessageService&()> m_messages;
    QList<QPair<Button, QToolButton*>> m_buttons;
};
