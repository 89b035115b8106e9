/*
 * Builds the page where the report is titled and saved, with a column of tick boxes for optional
 * parts and a red note about calculations. It writes no document itself: it emits saveRequested()
 * on a click and partToggled() when a box changes, and answers reportTitle() and partWanted() when
 * asked. The boxes come from outside through addPartBox(), and their object names are the keys
 * that partWanted() looks them up by.
 */
#include "tabreport.h"

#include <QCheckBox>
#include <QCoreApplication>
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

QString TabReport::reportTitle() const
{
    return ПримечаниеВывода->text();
}

void TabReport::addPartBox(const ReportOffer& offer)
{
    auto* box = new QCheckBox(offer.label, this);
    box->setObjectName(offer.boxName);
    box->setFont(pixelFont(16));
    // The count is read before the box is appended, so it is this box's own index: the first sits
    // at y = 310, the second at 340.
    box->setGeometry(408, 310 + 30 * int(m_partBoxes.size()), 700, 28);
    box->setCursor(Qt::PointingHandCursor);
    box->setChecked(false);
    connect(box, &QCheckBox::toggled, this, &TabReport::partToggled);
    // From here the count includes the new box, hence the minus one in the move below: the note
    // stands at y = 350 with one box and at 380 with two.
    m_partBoxes.append(box);
    // The list of the runs stays below the boxes.
    СостояниеРасчётов->move(408, 350 + 30 * int(m_partBoxes.size() - 1));
}

bool TabReport::partWanted(const QString& boxName) const
{
    // The first box with an equal name decides, so two offers must not share a boxName.
    for (const QCheckBox* box : m_partBoxes)
        if (box->objectName() == boxName)
            return box->isChecked();
    return false;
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
    // When both lists are empty this also hides a note left by an earlier call.
    СостояниеРасчётов->setVisible(!lines.isEmpty());
}

QString TabReport::title() const
{
    return QCoreApplication::translate("TFormGlavn", "Отчёт");
}
