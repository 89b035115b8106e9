#include "tab3d.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QValueAxis>

#include <cmath>
#include <memory>

#include "chartbinding.h"
#include "glsceneviewer.h"
#include "jointscene.h"
#include "pictures.h"
#include "reportlines.h"
#include "widgets.h"

namespace {

// The scene is owned by a child object of its viewer: children are freed after the viewer's own
// teardown, so the viewer never outlives what it draws, whatever order the window goes down in.
class SceneOwner : public QObject {
public:
    explicit SceneOwner(QObject* parent) : QObject(parent), scene(std::make_unique<JointScene>()) {}
    std::unique_ptr<JointScene> scene;
};

QLineSeries* addWorkingSeries(QChart* chart, const QString& name, const QString& legend, const QColor& color)
{
    auto* series = new QLineSeries;
    series->setObjectName(name);
    series->setName(legend);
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
    chart->setTitle(QCoreApplication::translate("Tab3D", "График зависимости W1 от W2"));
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

    // The legend names the series as the form does; an English run says what they are.
    working = addWorkingSeries(chart, QStringLiteral("SeriesW2отW1"),
                               QCoreApplication::translate("Tab3D", "SeriesW2отW1"), Qt::red);
    equal = addWorkingSeries(chart, QStringLiteral("SeriesW1"),
                             QCoreApplication::translate("Tab3D", "SeriesW1"), Qt::yellow);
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
    view->setAccessibleName(QCoreApplication::translate("Tab3D", "скорости шарнира"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setGeometry(223, 0, 402, 297);
    return view;
}

} // namespace

Tab3D::Tab3D(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ЗDмодель"));

    GroupBoxData = new QGroupBox(tr("Данные расчётные:"), this);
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
    ПроцентW1W2 = makeLabel(GroupBoxData, QStringLiteral("ПроцентW1W2"), tr("% W 1 от W 2="), 7, 190, font);
    // The readouts stay within the group box: the viewer lies right of it.
    for (QLabel* label : {Bv13D, Bh13D, SolidAngleBa3D, W13D, W23D, ПроцентW1W2})
        label->resize(218 - label->x(), label->height());

    m_staleMark = makeStaleMark(GroupBoxData, QRect(8, 230, 210, 96),
                                tr("Исходные данные изменены после расчёта: углы и скорости шарнира — "
                                   "прежнего расчёта. Нажмите «Расчитать» на вкладках расчёта."));
    Вращение =
        makeButton(GroupBoxData, QStringLiteral("Вращение"), tr("Начать вращение"), 4, 555, 219, 48, font);
    Вращение->setToolTip(tr("迴轉"));
    Вращение->setIcon(QIcon(pictureIcon(QStringLiteral("icon_rotate"))));
    СтопВращения = makeButton(GroupBoxData, QStringLiteral("СтопВращения"), tr("Прекратить вращение"), 4, 623,
                              219, 46, font);
    СтопВращения->setToolTip(tr("停止旋轉"));
    СтопВращения->setIcon(QIcon(pictureIcon(QStringLiteral("icon_stop"))));

    Timer3D = new QTimer(this);
    Timer3D->setObjectName(QStringLiteral("Timer3D"));
    Timer3D->setInterval(1000);
    Timer3Dрасчёт = new QTimer(this);
    Timer3Dрасчёт->setObjectName(QStringLiteral("Timer3Dрасчёт"));
    Timer3Dрасчёт->setInterval(1000);

    m_viewer = new GLSceneViewer(this);
    m_viewer->setObjectName(QStringLiteral("GLSceneViewer1"));
    m_viewer->setGeometry(225, 0, 999, 693);
    m_viewer->setCursor(Qt::PointingHandCursor);
    m_scene = (new SceneOwner(m_viewer))->scene.get();
    m_viewer->setScene(m_scene);
    m_view = std::make_unique<JointViewControl>(*m_scene, *m_viewer);
    connect(m_viewer, &GLSceneViewer::mousePressed, this,
            [this](Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) {
                m_view->press(x, y);
            });
    connect(m_viewer, &GLSceneViewer::mouseMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y) {
                m_view->move(buttons, x, y);
            });

    Chart1 = makeSpeedChart(this, SeriesW2отW1, SeriesW1);
    Chart1->raise();

    connect(Вращение, &QPushButton::clicked, this, &Tab3D::rotateRequested);
    connect(СтопВращения, &QPushButton::clicked, this, &Tab3D::stopRequested);
    connect(Timer3D, &QTimer::timeout, this, &Tab3D::turnTick);
    connect(Timer3Dрасчёт, &QTimer::timeout, this, &Tab3D::readoutTick);
}

Tab3D::~Tab3D() = default;

Outcome<void> Tab3D::loadModels(const QStringList& files)
{
    m_viewer->Render();
    return m_scene->loadModels(files);
}

void Tab3D::setJointComponents(double B1vDeg, double B1hDeg)
{
    m_scene->setJointComponents(B1vDeg, B1hDeg);
}

void Tab3D::setDrivenTurn(double beta1Deg)
{
    m_scene->setDrivenTurn(beta1Deg);
}

void Tab3D::turnOneDegree(double bres1Deg)
{
    m_scene->turnOneDegree(bres1Deg);
}

void Tab3D::showReadouts(const JointReadouts& readouts)
{
    const QStringList texts = JointReadoutTexts(readouts);
    QLabel* const labels[] = {Bv13D, Bh13D, SolidAngleBa3D, W13D, W23D, ПроцентW1W2};
    for (int i = 0; i < 6; ++i)
        setCaption(labels[i], texts[i]);
}

void Tab3D::showSpeedPoint(double W1, double W2)
{
    SeriesW2отW1->replace(QList<QPointF>{{W1 - 0.01, W2 - 1}, {W1, W2}, {W1 + 0.01, W2 + 1}});
    SeriesW1->append(W1, W1);
    fitAxes(Chart1->chart());
    // W1 stays put while the joint turns: three ticks around it leave room for its decimals.
    if (auto* x = qobject_cast<QValueAxis*>(Chart1->chart()->axes(Qt::Horizontal).value(0))) {
        x->setRange(W1 - 0.015, W1 + 0.015);
        x->setTickCount(3);
    }
}

void Tab3D::startRotation()
{
    if (!Timer3D->isActive())
        Timer3D->start();
    if (!Timer3Dрасчёт->isActive())
        Timer3Dрасчёт->start();
}

void Tab3D::stopRotation()
{
    Timer3D->stop();
    Timer3Dрасчёт->stop();
}

QVector4D JointViewControl::worldPos(int X, int Y) const
{
    const int h = m_viewer.height();
    return QVector4D(m_scene.pointOnScenePlane(QPointF(X, h - Y), m_viewer.width(), h), 0);
}

void JointViewControl::press(int X, int Y)
{
    m_pressPoint = worldPos(X, Y);
}

void JointViewControl::move(Qt::MouseButtons buttons, int X, int Y)
{
    m_dx = m_last.x() - X;
    m_dy = m_last.y() - Y;
    m_last = QPoint(X, Y);
    if (buttons & Qt::LeftButton)
        m_scene.orbit(float(m_dy), float(m_dx));
    else if (buttons & Qt::MiddleButton)
        m_scene.shift(m_dx, m_dy);
}

void JointViewControl::wheel(int wheelDelta)
{
    m_scene.zoom(std::pow(1.1, wheelDelta / 150.0));
}

void Tab3D::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit shown();
}

void Tab3D::markStale(bool stale)
{
    m_staleMark->setVisible(stale);
}

QString Tab3D::title() const
{
    return QStringLiteral("3D");
}

QList<QChartView*> Tab3D::charts() const
{
    return {Chart1};
}
