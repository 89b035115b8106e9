#pragma once
// The splash window: shown for the first seconds, then hidden for good; it stays the
// application's main form, so closing it ends the program.

#include <QWidget>

class QLabel;
class QTimer;

class TFarmZastavka : public QWidget {
    Q_OBJECT
public:
    explicit TFarmZastavka(QWidget* parent = nullptr);

    /// The window the first tick shows.
    void setMainWindow(QWidget* main) { m_main = main; }

    QLabel* Image1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QTimer* Timer1 = nullptr;

    /// The splash timer's tick: show the main window, stop the timer, hide the splash.
    void Timer1Timer();

    /// While the windows are being created a tick must not show the half-made main window: a
    /// message shown during creation (a damaged model file) runs its own event loop, and a user who
    /// reads it for longer than the interval would otherwise see the tick hide the splash before
    /// it was ever shown, and never see it go. Between holdTicks() and releaseTicks() a tick is only
    /// remembered; releaseTicks() lets a remembered one run as soon as the message loop runs.
    void holdTicks();
    void releaseTicks();

signals:
    /// The main form was closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_main = nullptr;
    bool m_holding = false;
    bool m_tickPending = false;
};
