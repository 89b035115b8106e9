#pragma once
// What the 3D tab does as the user works it: the check on showing it, the rotation with its W1 and W2
// readouts, the views of the context menu, and the frame-rate caption the cadencer writes into its tab's
// title. The readouts are the session's (the report writes them as the tab shows them).

#include <QCoreApplication>
#include <functional>

class MessageService;
class QMenu;
class QTabWidget;
class QTimer;
class Tab3D;
class TabVvod;
struct CalculationSession;

class JointTabControl {
    // Its texts are the window's (they were written for it and are translated under its name).
    Q_DECLARE_TR_FUNCTIONS(TFormGlavn)
public:
    /// `views`: the context menu whose view items turn the scene; `tabs`: the tab widget holding the
    /// 3D tab (its title carries the frame rate); `owner` parents the cadencer.
    JointTabControl(Tab3D& tab, const TabVvod& input, CalculationSession& session,
                    std::function<MessageService&()> messages, QMenu* views, QTabWidget* tabs,
                    QObject* owner);

    /// The tab shown: without a velocity run it says so; otherwise the W readouts are reset (a running
    /// rotation goes on).
    void ЗDмодельShow();
    void ВращениеClick();
    /// The parts stay where they are; Alfa3D and the chart keep what they hold.
    void СтопВращенияClick();
    /// The timers' ticks: the parts turn a degree; the W2 readout advances a step.
    void Timer3DTimer();
    void Timer3DрасчётTimer();
    /// The cadencer's tick (at most once a second): the frame rate into the tab's title.
    void GLCadencer1Progress();
    /// Switches both rotation timers off and writes the reset texts of the W readouts.
    void stopRotation();

private:
    void writeResetTexts();

    Tab3D& m_tab;
    const TabVvod& m_input;
    CalculationSession& m_session;
    std::function<MessageService&()> m_messages;
    QTabWidget* m_tabs;
    QTimer* m_cadencer = nullptr;
    double m_alfa3D = 0; // radians, the rotation's driving angle for the W2 readout
};
