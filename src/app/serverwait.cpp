#include "serverwait.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pgconnection.h"

namespace {
ServerWait* g_current = nullptr;
} // namespace

ServerWait::ServerWait(QWidget* window) : QObject(window), m_window(window)
{
    g_current = this;
    PgConnection::setWaitHook([this](qint64 waited) { return step(waited); });
}

ServerWait::~ServerWait()
{
    if (g_current == this) {
        PgConnection::setWaitHook({});
        g_current = nullptr;
    }
}

void ServerWait::showDialog()
{
    if (!m_dialog) {
        m_dialog = new QDialog(m_window, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        m_dialog->setObjectName(QStringLiteral("ОжиданиеСервера"));
        m_dialog->setWindowTitle(QCoreApplication::translate("ServerWait", "Ожидание сервера"));
        m_dialog->setWindowModality(Qt::WindowModal);
        auto* layout = new QVBoxLayout(m_dialog);
        m_text = new QLabel(m_dialog);
        m_text->setObjectName(QStringLiteral("ОжиданиеСервераТекст"));
        m_text->setWordWrap(true);
        m_text->setFixedWidth(m_text->fontMetrics().averageCharWidth() * 48);
        layout->addWidget(m_text);
        auto* stop =
            new QPushButton(QCoreApplication::translate("ServerWait", "Отменить ожидание"), m_dialog);
        stop->setObjectName(QStringLiteral("ОтменитьОжидание"));
        layout->addWidget(stop, 0, Qt::AlignHCenter);
        QObject::connect(stop, &QPushButton::clicked, m_dialog, [this] { m_cancelled = true; });
        // Escape and the window's close button stop waiting, too.
        QObject::connect(m_dialog, &QDialog::rejected, m_dialog, [this] { m_cancelled = true; });
    }
    if (!m_dialog->isVisible())
        m_dialog->show();
}

void ServerWait::setText(const QString& text)
{
    m_text->setText(text);
    m_dialog->layout()->activate();
    m_dialog->adjustSize();
    // Over the middle of the window, whatever the window manager would choose.
    m_dialog->move(m_window->frameGeometry().center() - m_dialog->rect().center());
}

bool ServerWait::step(qint64 waitedMs)
{
    if (waitedMs < 0) {
        if (m_dialog)
            m_dialog->hide();
        m_cancelled = false;
        m_shownSeconds = -1;
        return true;
    }
    if (waitedMs < kShowAfterMs) {
        // Painting only: a click or key now would start another action in the middle of this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    }
    showDialog();
    const qint64 seconds = waitedMs / 1000;
    if (seconds != m_shownSeconds) {
        m_shownSeconds = seconds;
        setText(QCoreApplication::translate("ServerWait",
                                            "Сервер не ответил за %n с. Ожидание продолжается; его "
                                            "можно отменить: начатое действие тогда не выполняется.",
                                            nullptr, int(seconds)));
    }
    // The dialog is modal to the window: the window paints, the dialog takes the clicks.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !m_cancelled;
}
