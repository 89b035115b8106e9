#include "messageservice.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "widgets.h"

namespace {
QString toDisplayLines(QString text)
{
    // Messages keep the carriage return between their lines; the dialog wants a line feed.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QFont messageFont()
{
    return pixelFont(16);
}

// A box sized to a short text ("Введено") is narrower than its own title bar needs, and the window
// manager cuts the title to "In… n". A strut across the box's layout keeps it as wide as the title
// in the message font (no title bar font is larger) plus the bar's icon and buttons.
void keepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(messageBoxMinimumWidth(box.windowTitle()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}
} // namespace

int messageBoxMinimumWidth(const QString& title)
{
    // The bar's icon, its close, minimise and maximise buttons and their gaps, as common window
    // managers draw them.
    constexpr int kTitleBarExtras = 170;
    return QFontMetrics(messageFont()).horizontalAdvance(title) + kTitleBarExtras;
}

void DialogMessageService::show(const QString& text, Type type, const QString& detail)
{
    QMessageBox box(m_parent);
    box.setIcon(type == Type::Error ? QMessageBox::Critical : QMessageBox::Information);
    box.setWindowTitle(type == Type::Error ? QCoreApplication::translate("MessageService", "Ошибка")
                                           : QCoreApplication::translate("MessageService", "Информация"));
    box.setText(toDisplayLines(text));
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    box.setFont(messageFont());
    // Qt's standard button: its text is the desktop language's ("&Да" in Russian).
    box.setStandardButtons(QMessageBox::Yes);
    QAbstractButton* yes = box.button(QMessageBox::Yes);
    yes->setFont(messageFont());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Yes);
    keepTitleWhole(box);
    box.exec();
}

namespace {
// A modal question with two standard buttons; the safe answer `no` is the default and Escape's.
bool askQuestion(QWidget* parent, const QString& text, QMessageBox::StandardButton yes,
                 QMessageBox::StandardButton no)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QCoreApplication::translate("MessageService", "Подтверждение"));
    box.setText(toDisplayLines(text));
    box.setFont(messageFont());
    box.setStandardButtons(yes | no);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    keepTitleWhole(box);
    return box.exec() == yes;
}
} // namespace

bool DialogMessageService::confirm(const QString& text)
{
    return askQuestion(m_parent, text, QMessageBox::Ok, QMessageBox::Cancel);
}

bool DialogMessageService::ask(const QString& text)
{
    return askQuestion(m_parent, text, QMessageBox::Yes, QMessageBox::No);
}

int DialogMessageService::choose(const QString& text, const QStringList& buttons)
{
    QMessageBox box(m_parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QCoreApplication::translate("MessageService", "Подтверждение"));
    box.setText(toDisplayLines(text));
    box.setFont(messageFont());
    QList<QAbstractButton*> pressed;
    for (const QString& b : buttons) {
        QPushButton* button = box.addButton(b, QMessageBox::AcceptRole);
        button->setFont(messageFont());
        pressed << button;
    }
    // Cancel, the safe answer, is the default and Escape's.
    QAbstractButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setFont(messageFont());
    box.setDefaultButton(qobject_cast<QPushButton*>(cancel));
    box.setEscapeButton(cancel);
    keepTitleWhole(box);
    box.exec();
    return int(pressed.indexOf(box.clickedButton()));
}

QString DialogMessageService::askText(const QString& text, const QString& initial)
{
    bool ok = false;
    const QString typed =
        QInputDialog::getText(m_parent, QCoreApplication::translate("MessageService", "Подтверждение"),
                              toDisplayLines(text), QLineEdit::Normal, initial, &ok);
    return ok ? typed : QString();
}
