#pragma once
// The tab "3D": the joint's readouts and rotation controls beside the scene's viewer.

#include <QWidget>

class QGroupBox;
class QLabel;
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
    QWidget* ViewerArea = nullptr; // where the scene's viewer sits, right-aligned, 999 x 693
};
