// The 3D joint: loading its models, the views and the mouse, the hand-overs from the angles
// calculation, the frame-rate caption and the rotation with its W2 readout.
#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>

#include <numbers>

#include "UnitGlavn.h"
#include "glsceneviewer.h"
#include "jointscene.h"
#include "localefmt.h"
#include "rotation.h"
#include "tab3d.h"
#include "tabinput.h"

namespace {
constexpr double kDegToRad = std::numbers::pi / 180;
} // namespace

void TFormGlavn::wire3DHandlers()
{
    Tab3D* tab = m_tabs.joint;
    // Queued: the failure is met inside a frame, where a message box must not open.
    connect(
        &tab->viewer(), &GLSceneViewer::renderFailed, this,
        [this](const QString& text, const QString& log) {
            Message_Glav().show(text, MessageService::Type::Error, log);
        },
        Qt::QueuedConnection);
    connect(tab, &Tab3D::shown, this, [this] { ЗDмодельShow(); });
    connect(tab, &Tab3D::rotateRequested, this, [this] { ВращениеClick(); });
    connect(tab, &Tab3D::stopRequested, this, [this] { СтопВращенияClick(); });
    connect(tab, &Tab3D::turnTick, this, [this] { Timer3DTimer(); });
    connect(tab, &Tab3D::readoutTick, this, [this] { Timer3DрасчётTimer(); });
    // The views of the context menu turn the scene only.
    const std::pair<const char*, void (JointScene::*)()> views[] = {
        {"N_vid_sverhu", &JointScene::viewFromAbove},
        {"N_vid_sboku", &JointScene::viewFromSide},
        {"N_vid_3D", &JointScene::view3D},
        {"N_polosa2", &JointScene::viewFromFront},
    };
    for (const auto& [name, view] : views) {
        QAction* item = m_menus.popup->findChild<QAction*>(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, [tab, view] { (tab->scene().*view)(); });
    }
    // The cadencer steps the scene at most once a second, from the window's creation on.
    m_cadencer = new QTimer(this);
    m_cadencer->setObjectName(QStringLiteral("GLCadencer1"));
    m_cadencer->setInterval(1000);
    connect(m_cadencer, &QTimer::timeout, this, [this] { GLCadencer1Progress(); });
    m_cadencer->start();
}

void TFormGlavn::loadJointModels()
{
    const QString error =
        m_tabs.joint->loadModels({filePath(QStringLiteral("\\3Dмодели\\FlanM_VilkaKV.stl")),
                                  filePath(QStringLiteral("\\3Dмодели\\VilkaKV.stl")),
                                  filePath(QStringLiteral("\\3Dмодели\\KrestovinaKV.stl"))});
    if (!error.isEmpty())
        Message_Glav().show(error, MessageService::Type::Error);
}

void TFormGlavn::NE_Betta1_Вар1Change()
{
    m_tabs.joint->setDrivenTurn(m_tabs.input->beta1Deg());
}

void TFormGlavn::JointAnglesTo3D()
{
    m_tabs.joint->setJointComponents(m_session.anglesState.B1v, m_session.anglesState.B1h);
}

void TFormGlavn::FormMouseWheel(int wheelDelta)
{
    m_tabs.joint->view().wheel(wheelDelta);
}

void TFormGlavn::wheelEvent(QWheelEvent* event)
{
    // Only wheel turns no control used itself reach the window: they zoom the joint, whichever
    // tab is shown.
    FormMouseWheel(event->angleDelta().y());
    event->accept();
}

void TFormGlavn::GLCadencer1Progress()
{
    GLSceneViewer& viewer = m_tabs.joint->viewer();
    m_tabs.inner->setTabText(m_tabs.inner->indexOf(m_tabs.joint), QStringLiteral("3D = ")
                                                                      + fmtFixed(viewer.FramesPerSecond(), 1)
                                                                      + QStringLiteral(" FPS"));
    viewer.ResetPerformanceMonitor();
}

void TFormGlavn::stopRotation()
{
    m_tabs.joint->stopRotation();
    writeRotationResetTexts();
}

void TFormGlavn::writeRotationResetTexts()
{
    m_session.readouts.w1 = JointReadouts::Speed::Zero;
    m_session.readouts.w2 = JointReadouts::Speed::Zero;
    m_tabs.joint->showReadouts(m_session.readouts);
}

void TFormGlavn::ЗDмодельShow()
{
    // The W readouts need the driving speed of a velocity run; a running rotation goes on.
    if (m_session.velocityState.W1 == 0) {
        Message_Glav().show(tr("Вы не произвели расчёт угловой скорости и ускорения на предыдущей вкладке."),
                            MessageService::Type::Error);
        return;
    }
    writeRotationResetTexts();
}

void TFormGlavn::ВращениеClick()
{
    m_session.readouts.w1 = JointReadouts::Speed::Value;
    m_session.readouts.W1 = m_session.velocityState.W1;
    m_tabs.joint->showReadouts(m_session.readouts);
    m_alfa3D = m_tabs.input->velocityInterval().stepDeg * kDegToRad;
    m_tabs.joint->startRotation();
}

void TFormGlavn::СтопВращенияClick()
{
    // The parts stay where they are; Alfa3D and the chart keep what they hold.
    stopRotation();
}

void TFormGlavn::Timer3DTimer()
{
    m_tabs.joint->turnOneDegree(m_session.anglesState.Bres1);
}

void TFormGlavn::Timer3DрасчётTimer()
{
    m_alfa3D += m_tabs.input->velocityInterval().stepDeg * kDegToRad;
    const double W1 = m_session.velocityState.W1;
    const RotationReadout r = CalcRotationReadout(W1, m_session.velocityState.Betta1Rad, m_alfa3D);
    JointReadouts& shown = m_session.readouts;
    shown.w2 = JointReadouts::Speed::Value;
    shown.W2 = r.W2;
    shown.percent = r.percent;
    m_tabs.joint->showReadouts(shown);
    m_tabs.joint->showSpeedPoint(W1, r.W2);
}
