#include "datasource.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "connectiondialog.h"
#include "dataaccess.h"
#include "database.h"
#include "messageservice.h"
#include "programsettings.h"

DataSource::DataSource(QMainWindow* window, DataAccess& data, std::function<MessageService&()> messages,
                       std::function<QString()> databaseFile)
    : m_window(window), m_data(data), m_messages(std::move(messages)), m_databaseFile(std::move(databaseFile))
{
    m_label = new QLabel(window->menuBar());
    m_label->setObjectName(QStringLiteral("ИсточникДанных"));
    m_label->setContentsMargins(8, 0, 8, 0);
    window->menuBar()->setCornerWidget(m_label, Qt::TopRightCorner);
    m_label->hide(); // named once connected
}

DataSource::~DataSource()
{
    // The server's password does not linger in freed memory.
    m_serverPassword.fill(QChar(0));
}

bool DataSource::serverChosen() const
{
    // The source chosen in the dialog in this session, else the settings' one.
    return m_chosenServer || (!m_chosenFile && ConnectionDialog::serverStored());
}

bool DataSource::choose(bool forConnect)
{
    ConnectionDialog dialog(m_window, m_serverPassword);
    // A choice the settings could not keep is still this session's.
    if (m_chosenServer) {
        dialog.chooseServer(true);
        dialog.setAddress(*m_chosenServer);
    } else if (m_chosenFile) {
        dialog.chooseServer(false);
    }
    if (forConnect) {
        dialog.chooseServer(true);
        dialog.focusPassword();
    }
    const bool accepted = m_answer ? m_answer(dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted)
        return false;
    // The choice goes to the connect as made, whether or not the settings file takes it.
    m_chosenServer.reset();
    if (dialog.serverChosen())
        m_chosenServer = dialog.address();
    m_chosenFile = !dialog.serverChosen();
    m_serverPassword = dialog.serverChosen() ? dialog.password() : QString();
    if (const Outcome<void> stored = dialog.store(); !stored)
        m_messages().showFailure(stored.failure().told(
            tr("Выбор источника данных не сохранён в файле настроек %1: он действует, пока "
               "программа открыта, а при следующем запуске будет прежним.")
                .arg(QDir::toNativeSeparators(settings::fileName()))));
    return true;
}

bool DataSource::open()
{
    // A server's password is asked when none is in memory yet (the dialog may choose the file instead).
    if (serverChosen() && m_serverPassword.isEmpty() && !choose(true))
        return false;
    const bool server = serverChosen();
    try {
        if (server)
            m_data.openServer(m_chosenServer ? *m_chosenServer : ConnectionDialog::storedAddress(),
                              m_serverPassword);
        else
            m_data.open(m_databaseFile(), databasePassword());
        return true;
    } catch (const ServerRefused& e) {
        // A refused password is asked again at the next press; the other faults keep it.
        if (e.failure().kind == Failure::Kind::WrongPassword) {
            m_serverPassword.fill(QChar(0));
            m_serverPassword.clear();
        }
        m_messages().show(tr("Не удалось подключится.\r%1").arg(QString::fromUtf8(e.what())),
                          MessageService::Type::Information);
    } catch (const std::exception& e) {
        // The message names the cause and the file; the engine's own words are the detail.
        m_messages().show(
            tr("Не удалось подключится.\r%1")
                .arg(server ? QString::fromUtf8(e.what()) : OpenFailureLine(e, m_databaseFile())),
            MessageService::Type::Information, QString::fromUtf8(e.what()));
    }
    return false;
}

QString DataSource::show()
{
    const Database& db = m_data.connection();
    const bool readOnly = db.isReadOnly();
    QString where;
    if (const ServerAddress* a = db.serverAddress()) {
        where = tr("Сервер PostgreSQL %1:%2, база %3, схема %4, пользователь %5")
                    .arg(a->host)
                    .arg(a->port)
                    .arg(a->database, a->schema, a->user);
        where += readOnly ? tr(" — только чтение") : tr(" — чтение и запись");
    } else {
        where = tr("Файл %1").arg(QDir::toNativeSeparators(m_databaseFile()));
        if (readOnly)
            where += tr(" — только чтение");
    }
    // A long path is cut in the middle; the whole of it is in the tooltip.
    m_label->setToolTip(where);
    m_label->setText(m_label->fontMetrics().elidedText(where, Qt::ElideMiddle, 640));
    m_label->show();
    return readOnly ? db.readOnlyMessage() : QString();
}

QString DataSource::message(const QString& first, const std::exception& e) const
{
    // A server's failure says itself what happened (a lost connection, a refusal) and what comes next.
    if (m_data.connection().isServer())
        return first + QLatin1Char('\r') + QString::fromUtf8(e.what());
    return first + QLatin1Char('\r')
           + tr("Не найден файл базы: %1.").arg(QDir::toNativeSeparators(m_databaseFile()));
}
