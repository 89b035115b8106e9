#pragma once
// The tab "3D": the joint's readouts and rotation controls beside the scene's viewer, with the
// chart of the driven speed over the viewer's top-left corner. The tab owns the camera's mouse
// control and the two rotation timers; the window decides what the readouts say.

#include "windowpage.h"
#include <QPoint>
#include <QVector4D>
#include <QWidget>

#include "calculationsession.h"
#include "outcome.h"

class GLSceneViewer;
class JointScene;
class QChartView;
class QGroupBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QTimer;

/// The camera of the joint's scene under the mouse and the wheel, with the views of the context menu.
/// Pixels are the viewer's, Y downward.
class JointViewControl {
public:
    JointViewControl(JointScene& scene, GLSceneViewer& viewer) : m_scene(scene), m_viewer(viewer) {}

    /// The world point under the pixel (X, Y) on the plane Z = Scene's Z (fourth value 0).
    QVector4D worldPos(int X, int Y) const;
    /// Remembers the world point under the pressed pixel.
    void press(int X, int Y);
    /// Left button: turns the scene by the move; middle button: shifts it in the view's plane.
    void move(Qt::MouseButtons buttons, int X, int Y);
    /// Zooms by 1.1^(wheelDelta / 150): 120 (away from the user) backs the camera off.
    void wheel(int wheelDelta);

    QVector4D pressPoint() const { return m_pressPoint; }
    int dx() const { return m_dx; }
    int dy() const { return m_dy; }

private:
    JointScene& m_scene;
    GLSceneViewer& m_viewer;
    QPoint m_last;
    int m_dx = 0;
    int m_dy = 0;
    QVector4D m_pressPoint;
};

class Tab3D : public QWidget, public WindowPage {
    Q_OBJECT
public:
    explicit Tab3D(QWidget* parent = nullptr);
    ~Tab3D() override;

    // As a page of the window.
    QWidget* widget() override { return this; }
    Place place() const override { return Place::Joint; }
    QString title() const override;
    QString helpSection() const override { return QStringLiteral("joint3d"); }
    QList<QChartView*> charts() const override;

    /// The joint's scene, owned with the viewer (it lives exactly as long as the viewer drawing it).
    JointScene& scene() const { return *m_scene; }
    GLSceneViewer& viewer() const { return *m_viewer; }
    JointViewControl& view() { return *m_view; }

    /// Loads the three joint models (flange yoke, driven yoke, cross) from `files` in that order;
    /// the first that fails stops the loading and its failure is returned.
    Outcome<void> loadModels(const QStringList& files);
    /// Joint 1's components: the driven yoke's group and the cross bent by them (degrees).
    void setJointComponents(double B1vDeg, double B1hDeg);
    /// The driven yoke's group turned by joint 1's angle in the horizontal plane (degrees).
    void setDrivenTurn(double beta1Deg);
    /// A degree of the rotation: the driving parts turn on, the driven yoke and the cross follow
    /// the joint of angle `bres1Deg`.
    void turnOneDegree(double bres1Deg);

    /// The six readouts as `readouts` describes them (the report's lines are the same texts).
    void showReadouts(const JointReadouts& readouts);
    /// Shows or hides the note that the joint's angles are those of an angles run whose inputs have
    /// changed since.
    void markStale(bool stale);
    /// The working point (W1, W2) on the speed chart: a short slanted stroke through it, a point on
    /// the line W2 = W1, and the W1 axis kept narrow around it.
    void showSpeedPoint(double W1, double W2);

    /// Both rotation timers: started where not running (a running one keeps its rhythm), or stopped.
    void startRotation();
    void stopRotation();

signals:
    /// The tab became visible (also when the report switches to it).
    void shown();
    void rotateRequested();
    void stopRequested();
    /// The timers' ticks: the parts turn a degree; the W2 readout advances a step.
    void turnTick();
    void readoutTick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* GroupBoxData = nullptr; // "Данные расчётные:"
    QLabel* Bv13D = nullptr;
    QLabel* Bh13D = nullptr;
    QLabel* SolidAngleBa3D = nullptr;
    QLabel* W13D = nullptr;
    QLabel* W23D = nullptr;
    QLabel* ПроцентW1W2 = nullptr;
    QPushButton* Вращение = nullptr;
    QPushButton* СтопВращения = nullptr;
    QTimer* Timer3D = nullptr;
    QTimer* Timer3Dрасчёт = nullptr;
    JointScene* m_scene = nullptr;
    GLSceneViewer* m_viewer = nullptr; // 999 x 693, right-aligned
    QChartView* Chart1 = nullptr;
    QLineSeries* SeriesW2отW1 = nullptr;
    QLineSeries* SeriesW1 = nullptr;
    std::unique_ptr<JointViewControl> m_view;
    QLabel* m_staleMark = nullptr;
};
