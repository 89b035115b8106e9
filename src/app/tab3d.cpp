#include "tab3d.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QValueAxis>

#include <memory>

#include "glsceneviewer.h"
#include "jointscene.h"
#include "pictures.h"
#include "widgets.h"

namespace {

// The scene is owned by a child object of its viewer: children are freed after the viewer's own
// teardown, so the viewer never outlives what it draws, whatever order the window goes down in.
class SceneOwner : public QObject {
public:
    explicit SceneOwner(QObject* parent) : QObject(parent), scene(std::make_unique<JointScene>()) {}
    std::unique_ptr<JointScene> scene;
};

QLineSeries* addWorkingSeries(QChart* chart, const QString& name, const QColor& color)
{
    auto* series = new QLineSeries;
    series->setObjectName(name);
    series->setName(name);
    QPen pen(color);
    pen.setWidth(4);
    series->setPen(pen);
    series->setPointsVisible(true);
    series->setMarkerSize(9);
    chart->addSeries(series);
    return series;
}

// "График зависимости W1 от W2": the working point and the line W2 = W1, on a blue ground.
QChartView* makeSpeedChart(QWidget* parent, QLineSeries*& working, QLineSeries*& equal)
{
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("График зависимости W1 от W2"));
    chart->setTitleFont(pixelFont(21));
    chart->setBackgroundBrush(QColor(45, 149, 210));
    chart->setBackgroundRoundness(0);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setBackgroundVisible(false);
    chart->legend()->setFont(pixelFont(13, false));

    working = addWorkingSeries(chart, QStringLiteral("SeriesW2отW1"), Qt::red);
    equal = addWorkingSeries(chart, QStringLiteral("SeriesW1"), Qt::yellow);
    auto axis = [&](Qt::Alignment side, const QString& title) {
        auto* a = new QValueAxis;
        a->setTitleText(title);
        a->setTitleFont(pixelFont(16));
        a->setLabelsFont(pixelFont(19, false));
        a->setGridLineColor(Qt::white);
        chart->addAxis(a, side);
        working->attachAxis(a);
        equal->attachAxis(a);
    };
    axis(Qt::AlignBottom, QStringLiteral("W1, rad/s"));
    axis(Qt::AlignLeft, QStringLiteral("W2, rad/s"));

    auto* view = new QChartView(chart, parent);
    view->setObjectName(QStringLiteral("Chart1"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setGeometry(223, 0, 402, 297);
    return view;
}

} // namespace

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
    // The readouts stay within the group box: the viewer lies right of it.
    for (QLabel* label : {Bv13D, Bh13D, SolidAngleBa3D, W13D, W23D, ПроцентW1W2})
        label->resize(218 - label->x(), label->height());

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

    GLSceneViewer1 = new GLSceneViewer(this);
    GLSceneViewer1->setObjectName(QStringLiteral("GLSceneViewer1"));
    GLSceneViewer1->setGeometry(225, 0, 999, 693);
    GLSceneViewer1->setCursor(Qt::PointingHandCursor);
    GLScene1 = (new SceneOwner(GLSceneViewer1))->scene.get();
    GLSceneViewer1->setScene(GLScene1);

    Chart1 = makeSpeedChart(this, SeriesW2отW1, SeriesW1);
    Chart1->raise();
}

void Tab3D::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit shown();
}
