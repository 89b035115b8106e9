#pragma once
// The window's busy state while it waits for the team server. For the first half second the window
// only paints (clicks and keys wait for the answer); after that a small dialog says how long the
// server has been silent, with a button that stops waiting. The window stays painted and movable
// throughout, and a statement given up on changes nothing (the connection is closed, the next action
// connects again).

#include <QObject>

class QDialog;
class QLabel;
class QWidget;

class ServerWait : public QObject {
public:
    /// Installs itself as the wait of every server connection, for the lifetime of `window` (its
    /// parent); the window built last is the one that shows the wait.
    explicit ServerWait(QWidget* window);
    ~ServerWait() override;

    /// How long the window waits before it shows the dialog.
    static constexpr int kShowAfterMs = 500;

    /// One step of a wait: the time waited so far (false: the user stopped waiting), or -1 when the
    /// wait has ended.
    bool step(qint64 waitedMs);

private:
    void showDialog();
    void setText(const QString& text);

    QWidget* m_window;
    QDialog* m_dialog = nullptr;
    QLabel* m_text = nullptr;
    bool m_cancelled = false;
    qint64 m_shownSeconds = -1;
};
