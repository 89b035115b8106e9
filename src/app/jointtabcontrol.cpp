#include "jointtabcontrol.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

#include <numbers>

#include "glsceneviewer.h"
#include "jointscene.h"
#include "localefmt.h"
#include "messageservice.h"
#include "rotation.h"
#include "tab3d.h"
#include "tabinput.h"

namespace {
constexpr double kDegToRad = std::numbers::pi / 180;
} // namespace

JointTabControl::JointTabControl(Tab3D& tab, const TabVvod& input, CalculationSession& session,
                                 std::function<MessageService&()> messages, QMenu* views, QTabWidget* tabs,
                                 QObject* owner)
    : m_tab(tab), m_input(input), m_session(session), m_messages(std::move(messages)), m_tabs(tabs)
{
    QObject::connect(&tab, &Tab3D::shown, owner, [this] { ЗDмодельShow(); });
    QObject::connect(&tab, &Tab3D::rotateRequested, owner, [this] { ВращениеClick(); });
    QObject::connect(&tab, &Tab3D::stopRequested, owner, [this] { СтопВращенияClick(); });
    QObject::connect(&tab, &Tab3D::turnTick, owner, [this] { Timer3DTimer(); });
    QObject::connect(&tab, &Tab3D::readoutTick, owner, [this] { Timer3DрасчётTimer(); });
    // The views of the context menu turn the scene only.
    const std::pair<const char*, void (JointScene::*)()> items[] = {
        {"N_vid_sverhu", &JointScene::viewFromAbove},
        {"N_vid_sboku", &JointScene::viewFromSide},
        {"N_vid_3D", &JointScene::view3D},
        {"N_polosa2", &JointScene::viewFromFront},
    };
    for (const auto& [name, view] : items) {
        QAction* item = views->findChild<QAction*>(QString::fromLatin1(name));
        QObject::connect(item, &QAction::triggered, owner, [this, view] { (m_tab.scene().*view)(); });
    }
    // The cadencer steps the scene at most once a second, from the window's creation on.
    m_cadencer = new QTimer(owner);
    m_cadencer->setObjectName(QStringLiteral("GLCadencer1"));
    m_cadencer->setInterval(1000);
    QObject::connect(m_cadencer, &QTimer::timeout, owner, [this] { GLCadencer1Progress(); });
    m_cadencer->start();
}

void JointTabControl::stopRotation()
{
    m_tab.stopRotation();
    writeResetTexts();
}

void JointTabControl::writeResetTexts()
{
    m_session.readouts.w1 = JointReadouts::Speed::Zero;
    m_session.readouts.w2 = JointReadouts::Speed::Zero;
    m_tab.showReadouts(m_session.readouts);
}

void JointTabControl::ЗDмодельShow()
{
    // The W readouts need the driving speed of a velocity run; a running rotation goes on.
    if (m_session.velocityState.W1 == 0) {
        m_messages().show(tr("Вы не произвели расчёт угловой скорости и ускорения на предыдущей вкладке."),
                          MessageService::Type::Error);
        return;
    }
    writeResetTexts();
}

void JointTabControl::ВращениеClick()
{
    m_session.readouts.w1 = JointReadouts::Speed::Value;
    m_session.readouts.W1 = m_session.velocityState.W1;
    m_tab.showReadouts(m_session.readouts);
    m_alfa3D = m_input.velocityInterval().stepDeg * kDegToRad;
    m_tab.startRotation();
}

void JointTabControl::СтопВращенияClick()
{
    // The parts stay where they are; Alfa3D and the chart keep what they hold.
    stopRotation();
}

void JointTabControl::Timer3DTimer()
{
    m_tab.turnOneDegree(m_session.anglesState.Bres1);
}

void JointTabControl::Timer3DрасчётTimer()
{
    m_alfa3D += m_input.velocityInterval().stepDeg * kDegToRad;
    const double W1 = m_session.velocityState.W1;
    const RotationReadout r = CalcRotationReadout(W1, m_session.velocityState.Betta1Rad, m_alfa3D);
    JointReadouts& shown = m_session.readouts;
    shown.w2 = JointReadouts::Speed::Value;
    shown.W2 = r.W2;
    shown.percent = r.percent;
    m_tab.showReadouts(shown);
    m_tab.showSpeedPoint(W1, r.W2);
}

void JointTabControl::GLCadencer1Progress()
{
    GLSceneViewer& viewer = m_tab.viewer();
    m_tabs->setTabText(m_tabs->indexOf(&m_tab), QStringLiteral("3D = ")
                                                    + fmtFixed(viewer.FramesPerSecond(), 1)
                                                    + QStringLiteral(" FPS"));
    viewer.ResetPerformanceMonitor();
}
