#pragma once
// The tab "3D": the joint's readouts and rotation controls beside the scene's viewer, with the
// chart of the driven speed over the viewer's top-left corner.

#include <QWidget>

class GLSceneViewer;
class JointScene;
class QChartView;
class QGroupBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QTimer;

class Tab3D : public QWidget {
    Q_OBJECT
public:
    explicit Tab3D(QWidget* parent = nullptr);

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
    /// The joint's scene, owned with the viewer (it lives exactly as long as the viewer drawing it).
    JointScene* GLScene1 = nullptr;
    GLSceneViewer* GLSceneViewer1 = nullptr; // 999 x 693, right-aligned
    QChartView* Chart1 = nullptr;
    QLineSeries* SeriesW2отW1 = nullptr;
    QLineSeries* SeriesW1 = nullptr;

signals:
    /// The tab became visible (also when the report switches to it).
    void shown();

protected:
    void showEvent(QShowEvent* event) override;
};
