#include "tabreport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "pictures.h"
#include "widgets.h"

TabReport::TabReport(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Отчёт"));
    StaticText25 =
        makeLabel(this, QStringLiteral("StaticText25"), tr("Заголовок отчёта:"), 535, 69, pixelFont(21));
    ПримечаниеВывода = new QLineEdit(tr("Отчёт о............"), this);
    ПримечаниеВывода->setObjectName(QStringLiteral("ПримечаниеВывода"));
    ПримечаниеВывода->setFont(pixelFont(19));
    ПримечаниеВывода->setStyleSheet(QStringLiteral("color: black;"));
    ПримечаниеВывода->setGeometry(1, 104, 1223, 29);
    SpeedButton1 = makeButton(this, QStringLiteral("SpeedButton1"), tr("Сохранить в  Word"), 408, 187, 377,
                              110, pixelFont(27));
    SpeedButton1->setIcon(QIcon(pictureIcon(QStringLiteral("icon_save"), 64)));
    SpeedButton1->setIconSize(QSize(64, 64));
    ОтчётАнализ = new QCheckBox(tr("Добавить анализ карданной передачи"), this);
    ОтчётАнализ->setObjectName(QStringLiteral("ОтчётАнализ"));
    ОтчётАнализ->setFont(pixelFont(16));
    ОтчётАнализ->setGeometry(408, 310, 377, 28);
    ОтчётАнализ->setCursor(Qt::PointingHandCursor);
    ОтчётАнализ->setChecked(false);
    connect(ОтчётАнализ, &QCheckBox::toggled, this, &TabReport::analysisToggled);

    СостояниеРасчётов = new QLabel(this);
    СостояниеРасчётов->setObjectName(QStringLiteral("СостояниеРасчётов"));
    СостояниеРасчётов->setFont(pixelFont(15));
    СостояниеРасчётов->setWordWrap(true);
    СостояниеРасчётов->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    СостояниеРасчётов->setGeometry(408, 350, 700, 110);
    QPalette red = СостояниеРасчётов->palette();
    red.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    СостояниеРасчётов->setPalette(red);
    СостояниеРасчётов->hide();
    connect(SpeedButton1, &QPushButton::clicked, this, &TabReport::saveRequested);
}

QString TabReport::title() const
{
    return ПримечаниеВывода->text();
}

bool TabReport::withAnalysis() const
{
    return ОтчётАнализ->isChecked();
}

void TabReport::showRunState(const QStringList& notRun, const QStringList& stale)
{
    QStringList lines;
    if (!notRun.isEmpty())
        lines << tr("Не выполнены (в отчёте будут пустыми): %1.").arg(notRun.join(QStringLiteral("; ")));
    if (!stale.isEmpty())
        lines << tr("Устарели (исходные данные изменены после расчёта): %1.")
                     .arg(stale.join(QStringLiteral("; ")));
    СостояниеРасчётов->setText(lines.join(QLatin1Char('\n')));
    СостояниеРасчётов->setVisible(!lines.isEmpty());
}
