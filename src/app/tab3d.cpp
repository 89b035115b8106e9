#include "tab3d.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "pictures.h"
#include "widgets.h"

Tab3D::Tab3D(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ЗDмодель"));

    GroupBoxData = new QGroupBox(QStringLiteral("Данные расчётные:"), this);
    GroupBoxData->setObjectName(QStringLiteral("GroupBox1"));
    GroupBoxData->setFont(pixelFont(16));
    GroupBoxData->setGeometry(0, 0, 225, 693);

    const QFont font = pixelFont(16);
    Bv13D = makeLabel(GroupBoxData, QStringLiteral("Bv13D"), QStringLiteral("B1v="), 11, 20, font);
    Bh13D = makeLabel(GroupBoxData, QStringLiteral("Bh13D"), QStringLiteral("B1h="), 10, 48, font);
    SolidAngleBa3D = makeLabel(GroupBoxData, QStringLiteral("SolidAngleBa3D"),
                               QStringLiteral("Solid angle Ba="), 10, 79, font);
    W13D = makeLabel(GroupBoxData, QStringLiteral("W13D"), QStringLiteral("W1="), 7, 121, font);
    W23D = makeLabel(GroupBoxData, QStringLiteral("W23D"), QStringLiteral("W2="), 6, 149, font);
    ПроцентW1W2 =
        makeLabel(GroupBoxData, QStringLiteral("ПроцентW1W2"), QStringLiteral("% W 1 от W 2="), 7, 190, font);

    Вращение = makeButton(GroupBoxData, QStringLiteral("Вращение"), QStringLiteral("Начать вращение"), 4, 555,
                          219, 48, font);
    Вращение->setToolTip(QStringLiteral("迴轉"));
    Вращение->setIcon(QIcon(pictureIcon(QStringLiteral("icon_rotate"))));
    СтопВращения = makeButton(GroupBoxData, QStringLiteral("СтопВращения"),
                              QStringLiteral("Прекратить вращение"), 4, 623, 219, 46, font);
    СтопВращения->setToolTip(QStringLiteral("停止旋轉"));
    СтопВращения->setIcon(QIcon(pictureIcon(QStringLiteral("icon_stop"))));

    Timer3D = new QTimer(this);
    Timer3D->setObjectName(QStringLiteral("Timer3D"));
    Timer3D->setInterval(1000);
    Timer3Dрасчёт = new QTimer(this);
    Timer3Dрасчёт->setObjectName(QStringLiteral("Timer3Dрасчёт"));
    Timer3Dрасчёт->setInterval(1000);

    ViewerArea = new QWidget(this);
    ViewerArea->setObjectName(QStringLiteral("ViewerArea"));
    ViewerArea->setGeometry(225, 0, 999, 693);
    ViewerArea->setAutoFillBackground(true);
    QPalette pal = ViewerArea->palette();
    pal.setColor(QPalette::Window, QColor(35, 35, 65));
    ViewerArea->setPalette(pal);
}
