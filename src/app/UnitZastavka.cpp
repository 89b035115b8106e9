#include "UnitZastavka.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "pictures.h"
#include "widgets.h"

TFarmZastavka::TFarmZastavka(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FarmZastavka"));
    setWindowTitle(QStringLiteral("FarmZastavka"));
    setFixedSize(477, 355);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 477, 326);
    Image1->setScaledContents(true);
    Image1->setPixmap(picture(QStringLiteral("splash"), QSize(477, 326)));

    StaticText1 = new QLabel(tr("Вельмар. v6"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(0, 326, 477, 29);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFont(pixelFont(19, false, QStringLiteral("Segoe UI")));
    StaticText1->setAutoFillBackground(true);
    QPalette pal = StaticText1->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::HighlightedText));
    pal.setColor(QPalette::WindowText, Qt::red);
    StaticText1->setPalette(pal);
    StaticText1->setStyleSheet(QStringLiteral("color: red;"));

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Runs from the window's creation; ticks once.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
}

void TFarmZastavka::Timer1Timer()
{
    if (m_holding) {
        Timer1->stop();
        m_tickPending = true;
        return;
    }
    if (m_main)
        m_main->show();
    Timer1->stop();
    hide();
}

void TFarmZastavka::holdTicks()
{
    m_holding = true;
}

void TFarmZastavka::releaseTicks()
{
    m_holding = false;
    if (m_tickPending) {
        m_tickPending = false;
        QTimer::singleShot(0, this, [this] { Timer1Timer(); });
    }
}

void TFarmZastavka::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}
