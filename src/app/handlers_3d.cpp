// The 3D joint: loading its models, the views and the mouse, the hand-overs from the angles
// calculation, the frame-rate caption and the rotation with its W2 readout.
#include <QAction>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

#include "UnitGlavn.h"
#include "chartbinding.h"
#include "glsceneviewer.h"
#include "jointscene.h"
#include "localefmt.h"
#include "numericedit.h"
#include "rotation.h"
#include "stlreader.h"
#include "tab3d.h"
#include "tabinput.h"
#include "widgets.h"

namespace {

constexpr double kDegToRad = std::numbers::pi / 180;

/// A readout number: at least three integer digits and three decimals ("012,346").
QString readout(double value)
{
    return fmtPattern("000.000", value);
}

} // namespace

void TFormGlavn::wire3DHandlers()
{
    Tab3D* tab = ЗDмодель;
    GLSceneViewer* viewer = tab->GLSceneViewer1;
    connect(viewer, &GLSceneViewer::mousePressed, this,
            [this](Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) {
                GLSceneViewer1MouseDown(x, y);
            });
    connect(viewer, &GLSceneViewer::mouseMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y) {
                GLSceneViewer1MouseMove(buttons, x, y);
            });
    // Queued: the failure is met inside a frame, where a message box must not open.
    connect(
        viewer, &GLSceneViewer::renderFailed, this,
        [this](const QString& text, const QString& log) {
            Message_Glav().show(text, MessageService::Type::Error, log);
        },
        Qt::QueuedConnection);
    connect(tab, &Tab3D::shown, this, [this] { ЗDмодельShow(); });
    connect(tab->Вращение, &QPushButton::clicked, this, [this] { ВращениеClick(); });
    connect(tab->СтопВращения, &QPushButton::clicked, this, [this] { СтопВращенияClick(); });
    connect(tab->Timer3D, &QTimer::timeout, this, [this] { Timer3DTimer(); });
    connect(tab->Timer3Dрасчёт, &QTimer::timeout, this, [this] { Timer3DрасчётTimer(); });

    const std::pair<const char*, void (TFormGlavn::*)()> views[] = {
        {"N_vid_sverhu", &TFormGlavn::N_vid_sverhuClick},
        {"N_vid_sboku", &TFormGlavn::N_vid_sbokuClick},
        {"N_vid_3D", &TFormGlavn::N_vid_3DClick},
        {"N_polosa2", &TFormGlavn::N_polosa2Click},
    };
    for (const auto& view : views) {
        QAction* item = PopupMenu->findChild<QAction*>(QString::fromLatin1(view.first));
        connect(item, &QAction::triggered, this, [this, handler = view.second] { (this->*handler)(); });
    }

    // The cadencer steps the scene at most once a second, from the window's creation on.
    GLCadencer1 = new QTimer(this);
    GLCadencer1->setObjectName(QStringLiteral("GLCadencer1"));
    GLCadencer1->setInterval(1000);
    connect(GLCadencer1, &QTimer::timeout, this, [this] { GLCadencer1Progress(); });
    GLCadencer1->start();
}

void TFormGlavn::loadJointModels()
{
    Tab3D* tab = ЗDмодель;
    tab->GLSceneViewer1->Render();
    JointScene& scene = *tab->GLScene1;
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
    ЗDмодель->GLScene1->GLVilkaKV->setTurnAngle(float(Вар1Ввод->NE_Betta1_Вар1->Value()));
}

void TFormGlavn::JointAnglesTo3D()
{
    JointScene& scene = *ЗDмодель->GLScene1;
    const float b1v = float(session.anglesState.B1v);
    const float b1h = float(session.anglesState.B1h);
    scene.GLVilkaKV->setRollAngle(b1v);
    scene.GLVilkaKV->setTurnAngle(b1h);
    scene.Krestovina->setRollAngle(b1v);
    scene.Krestovina->setTurnAngle(b1h);
}

void TFormGlavn::N_vid_sverhuClick()
{
    ЗDмодель->GLScene1->viewFromAbove();
}

void TFormGlavn::N_vid_sbokuClick()
{
    ЗDмодель->GLScene1->viewFromSide();
}

void TFormGlavn::N_vid_3DClick()
{
    ЗDмодель->GLScene1->view3D();
}

void TFormGlavn::N_polosa2Click()
{
    ЗDмодель->GLScene1->viewFromFront();
}

QVector4D TFormGlavn::MouseWorldPos(int X, int Y) const
{
    const JointScene& scene = *ЗDмодель->GLScene1;
    if (!scene.Scene)
        return {};
    const GLSceneViewer* viewer = ЗDмодель->GLSceneViewer1;
    const int h = viewer->height();
    QVector3D point;
    // Where the line of sight runs parallel to the plane, the camera's own place on the plane is
    // taken (the camera gives it and says the line misses).
    scene.GLCamera1->screenVectorIntersectWithPlaneXY(QPointF(X, h - Y), viewer->width(), h,
                                                      scene.Scene->position().z(), &point);
    return QVector4D(point, 0);
}

void TFormGlavn::GLSceneViewer1MouseDown(int X, int Y)
{
    mousePressPoint = MouseWorldPos(X, Y);
}

void TFormGlavn::GLSceneViewer1MouseMove(Qt::MouseButtons buttons, int X, int Y)
{
    mouseDx = mouseLast.x() - X;
    mouseDy = mouseLast.y() - Y;
    mouseLast = QPoint(X, Y);
    JointScene& scene = *ЗDмодель->GLScene1;
    Camera& camera = *scene.GLCamera1;
    if (buttons & Qt::LeftButton) {
        camera.RotateObject(scene.Scene, float(mouseDy), float(mouseDx), 0);
    } else if (buttons & Qt::MiddleButton) {
        scene.Scene->translate(shiftVector(camera.position(), mouseDx, mouseDy, camera.DistanceToTarget(),
                                           camera.SceneScale(), camera.FocalLength()));
    }
}

void TFormGlavn::FormMouseWheel(int wheelDelta)
{
    ЗDмодель->GLScene1->GLCamera1->AdjustDistanceToTarget(std::pow(1.1, wheelDelta / 150.0));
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
    GLSceneViewer* viewer = ЗDмодель->GLSceneViewer1;
    const double rate = viewer->FramesPerSecond();
    ЗакладкиВар1->setTabText(ЗакладкиВар1->indexOf(ЗDмодель),
                             QStringLiteral("3D = ") + fmtFixed(rate, 1) + QStringLiteral(" FPS"));
    viewer->ResetPerformanceMonitor();
}

void TFormGlavn::stopRotation()
{
    Tab3D* tab = ЗDмодель;
    tab->Timer3D->stop();
    tab->Timer3Dрасчёт->stop();
    writeRotationResetTexts();
}

void TFormGlavn::writeRotationResetTexts()
{
    Tab3D* tab = ЗDмодель;
    setCaption(tab->W13D, QStringLiteral("W1=0"));
    setCaption(tab->W23D, QStringLiteral("W2=0"));
    setCaption(tab->ПроцентW1W2, QStringLiteral("% W1 от W2=0"));
}

void TFormGlavn::ЗDмодельShow()
{
    // The W readouts need the driving speed of a velocity run; a running rotation goes on.
    if (session.velocityState.W1 == 0) {
        Message_Glav().show(
            QStringLiteral("Вы не произвели расчёт угловой скорости и ускорения на предыдущей вкладке."),
            MessageService::Type::Error);
        return;
    }
    writeRotationResetTexts();
}

void TFormGlavn::ВращениеClick()
{
    Tab3D* tab = ЗDмодель;
    setCaption(tab->W13D,
               QStringLiteral("W1=") + readout(session.velocityState.W1) + QStringLiteral(" rad/s"));
    Alfa3D = Вар1Ввод->NE_ШагУгла->Value() * kDegToRad;
    // A timer already running keeps its rhythm.
    if (!tab->Timer3D->isActive())
        tab->Timer3D->start();
    if (!tab->Timer3Dрасчёт->isActive())
        tab->Timer3Dрасчёт->start();
}

void TFormGlavn::СтопВращенияClick()
{
    // The parts stay where they are; Alfa3D and the chart keep what they hold.
    stopRotation();
}

void TFormGlavn::Timer3DTimer()
{
    JointScene& scene = *ЗDмодель->GLScene1;
    scene.GLKrestovina->setPitchAngle(scene.GLKrestovina->PitchAngle() + 1);
    scene.FlanM_VilkaKV->setPitchAngle(scene.FlanM_VilkaKV->PitchAngle() + 1);
    const RotationPose pose = CalcRotationPose(scene.GLKrestovina->PitchAngle(), session.anglesState.Bres1);
    scene.VilkaKV->setPitchAngle(float(pose.drivenYokePitchDeg));
    scene.Krestovina->setRollAngle(float(pose.crossRollDeg));
}

void TFormGlavn::Timer3DрасчётTimer()
{
    Tab3D* tab = ЗDмодель;
    Alfa3D += Вар1Ввод->NE_ШагУгла->Value() * kDegToRad;
    const double W1 = session.velocityState.W1;
    const RotationReadout r = CalcRotationReadout(W1, session.velocityState.Betta1Rad, Alfa3D);
    setCaption(tab->W23D, QStringLiteral("W2=") + readout(r.W2) + QStringLiteral(" rad/s"));
    setCaption(tab->ПроцентW1W2, QStringLiteral("% W1 от W2=") + readout(r.percent) + QStringLiteral("%"));
    // A short slanted stroke through the working point, and the point where W2 would equal W1.
    tab->SeriesW2отW1->replace(QList<QPointF>{{W1 - 0.01, r.W2 - 1}, {W1, r.W2}, {W1 + 0.01, r.W2 + 1}});
    tab->SeriesW1->append(W1, W1);
    fitAxes(tab->Chart1->chart());
    // W1 stays put while the joint turns: three ticks around it leave room for its decimals.
    if (auto* x = qobject_cast<QValueAxis*>(tab->Chart1->chart()->axes(Qt::Horizontal).value(0))) {
        x->setRange(W1 - 0.015, W1 + 0.015);
        x->setTickCount(3);
    }
}
