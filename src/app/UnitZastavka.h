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

signals:
    /// The main form was closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_main = nullptr;
};
