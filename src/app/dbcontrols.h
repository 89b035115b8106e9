#pragma once
// Data-bound grid and navigator over a record set.

#include <QTableView>
#include <QWidget>
#include <functional>

class MessageService;
class QToolButton;
class RecordSet;
class RecordSetModel;

/// A grid showing a record set's visible fields; its current row follows the record set's and back.
class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);
    /// Binds the grid (the record set must outlive it).
    void setRecordSet(RecordSet* rs, bool readOnly = false);
    RecordSet* recordSet() const { return m_rs; }
    RecordSetModel* recordModel() const { return m_model; }

private:
    void followRecordSet(int row0);
    RecordSet* m_rs = nullptr;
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
    RecordSet* m_rs = nullptr;
    std::function<MessageService&()> m_messages;
    QList<QPair<Button, QToolButton*>> m_buttons;
};
