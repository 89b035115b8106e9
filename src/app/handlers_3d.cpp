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
#include "stlreader.h"
#include "tab3d.h"
#include "tabinput.h"

namespace {
constexpr double kDegToRad = std::numbers::pi / 180;
} // namespace

void TFormGlavn::wire3DHandlers()
{
    Tab3D* tab = m_3d;
    connect(tab, &Tab3D::shown, this, [this] { ЗDмодельShow(); });
    connect(tab, &Tab3D::rotateRequested, this, [this] { ВращениеClick(); });
    connect(tab, &Tab3D::stopRequested, this, [this] { СтопВращенияClick(); });
    connect(tab, &Tab3D::turnTick, this, [this] { Timer3DTimer(); });
    connect(tab, &Tab3D::readoutTick, this, [this] { Timer3DрасчётTimer(); });
    const std::pair<const char*, void (JointScene::*)()> views[] = {
        {"N_vid_sverhu", &JointScene::viewFromAbove},
        {"N_vid_sboku", &JointScene::viewFromSide},
        {"N_vid_3D", &JointScene::view3D},
        {"N_polosa2", &JointScene::viewFromFront},
    };
    for (const auto& [name, view] : views) {
        QAction* item = m_popupMenu->findChild<QAction*>(QString::fromLatin1(name));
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
    m_3d->viewer().Render();
    JointScene& scene = m_3d->scene();
    const std::pair<SceneObject*, const char*> models[] = {
        {scene.FlanM_VilkaKV, "\\3Dмодели\\FlanM_VilkaKV.stl"},
        {scene.VilkaKV, "\\3Dмодели\\VilkaKV.stl"},
        {scene.Krestovina, "\\3Dмодели\\KrestovinaKV.stl"},
    };
    for (const auto& [object, file] : models) {
        StlLoad load = loadStlFile(filePath(QString::fromUtf8(file)));
        if (!load.mesh) {
            // The later models are not loaded either; the window works with what it has.
            Message_Glav().show(load.error, MessageService::Type::Error);
            return;
        }
        object->setMesh(std::move(*load.mesh));
    }
}

void TFormGlavn::NE_Betta1_Вар1Change()
{
    m_3d->scene().GLVilkaKV->setTurnAngle(float(m_input->betta1Deg()));
}

void TFormGlavn::JointAnglesTo3D()
{
    JointScene& scene = m_3d->scene();
    const float b1v = float(m_session.anglesState.B1v);
    const float b1h = float(m_session.anglesState.B1h);
    scene.GLVilkaKV->setRollAngle(b1v);
    scene.GLVilkaKV->setTurnAngle(b1h);
    scene.Krestovina->setRollAngle(b1v);
    scene.Krestovina->setTurnAngle(b1h);
}

void TFormGlavn::N_vid_sverhuClick()
{
    m_3d->scene().viewFromAbove();
}

void TFormGlavn::N_vid_sbokuClick()
{
    m_3d->scene().viewFromSide();
}

void TFormGlavn::N_vid_3DClick()
{
    m_3d->scene().view3D();
}

void TFormGlavn::N_polosa2Click()
{
    m_3d->scene().viewFromFront();
}

QVector4D TFormGlavn::MouseWorldPos(int X, int Y) const
{
    return m_3d->view().worldPos(X, Y);
}

void TFormGlavn::GLSceneViewer1MouseDown(int X, int Y)
{
    m_3d->view().press(X, Y);
}

void TFormGlavn::GLSceneViewer1MouseMove(Qt::MouseButtons buttons, int X, int Y)
{
    m_3d->view().move(buttons, X, Y);
}

void TFormGlavn::FormMouseWheel(int wheelDelta)
{
    m_3d->view().wheel(wheelDelta);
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
    GLSceneViewer& viewer = m_3d->viewer();
    m_innerTabs->setTabText(m_innerTabs->indexOf(m_3d), QStringLiteral("3D = ")
                                                            + fmtFixed(viewer.FramesPerSecond(), 1)
                                                            + QStringLiteral(" FPS"));
    viewer.ResetPerformanceMonitor();
}

void TFormGlavn::stopRotation()
{
    m_3d->stopRotation();
    writeRotationResetTexts();
}

void TFormGlavn::writeRotationResetTexts()
{
    m_session.readouts.w1 = JointReadouts::Speed::Zero;
    m_session.readouts.w2 = JointReadouts::Speed::Zero;
    m_3d->showReadouts(m_session.readouts);
}

void TFormGlavn::ЗDмодельShow()
{
    // The W readouts need the driving speed of a velocity run; a running rotation goes on.
    if (m_session.velocityState.W1 == 0) {
        Message_Glav().show(
            QStringLiteral("Вы не произвели расчёт угловой скорости и ускорения на предыдущей вкладке."),
            MessageService::Type::Error);
        return;
    }
    writeRotationResetTexts();
}

void TFormGlavn::ВращениеClick()
{
    m_session.readouts.w1 = JointReadouts::Speed::Value;
    m_session.readouts.W1 = m_session.velocityState.W1;
    m_3d->showReadouts(m_session.readouts);
    m_alfa3D = m_input->velocityInterval().stepDeg * kDegToRad;
    m_3d->startRotation();
}

void TFormGlavn::СтопВращенияClick()
{
    // The parts stay where they are; Alfa3D and the chart keep what they hold.
    stopRotation();
}

void TFormGlavn::Timer3DTimer()
{
    JointScene& scene = m_3d->scene();
    scene.GLKrestovina->setPitchAngle(scene.GLKrestovina->PitchAngle() + 1);
    scene.FlanM_VilkaKV->setPitchAngle(scene.FlanM_VilkaKV->PitchAngle() + 1);
    const RotationPose pose = CalcRotationPose(scene.GLKrestovina->PitchAngle(), m_session.anglesState.Bres1);
    scene.VilkaKV->setPitchAngle(float(pose.drivenYokePitchDeg));
    scene.Krestovina->setRollAngle(float(pose.crossRollDeg));
}

void TFormGlavn::Timer3DрасчётTimer()
{
    m_alfa3D += m_input->velocityInterval().stepDeg * kDegToRad;
    const double W1 = m_session.velocityState.W1;
    const RotationReadout r = CalcRotationReadout(W1, m_session.velocityState.Betta1Rad, m_alfa3D);
    JointReadouts& shown = m_session.readouts;
    shown.w2 = JointReadouts::Speed::Value;
    shown.W2 = r.W2;
    shown.percent = r.percent;
    m_3d->showReadouts(shown);
    m_3d->showSpeedPoint(W1, r.W2);
}
