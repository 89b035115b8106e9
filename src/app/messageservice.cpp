#include "messageservice.h"

#include <QMessageBox>
#include <QPushButton>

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
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}
} // namespace

void DialogMessageService::show(const QString& text, Type type, const QString& detail)
{
    QMessageBox box(m_parent);
    box.setIcon(type == Type::Error ? QMessageBox::Critical : QMessageBox::Information);
    box.setWindowTitle(type == Type::Error ? QStringLiteral("Error") : QStringLiteral("Information"));
    box.setText(toDisplayLines(text));
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    box.setFont(messageFont());
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    yes->setFont(messageFont());
    box.setDefaultButton(yes);
    box.setEscapeButton(yes);
    box.exec();
}

bool DialogMessageService::confirm(const QString& text)
{
    QMessageBox box(m_parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QStringLiteral("Confirm"));
    box.setText(toDisplayLines(text));
    box.setFont(messageFont());
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}
