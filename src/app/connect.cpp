// Connecting to the database file: the record sets every tab works on and the list of data sets.
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "UnitGlavn.h"
#include "connectiondialog.h"
#include "dataaccess.h"
#include "database.h"
#include "programsettings.h"
#include "tabangles.h"
#include "tabdatabase.h"
#include "tabinput.h"

void TFormGlavn::wireDatabaseHandlers()
{
    connect(m_connectButton, &QPushButton::clicked, this, [this] { ПодлючитьсяClick(); });
    connect(m_sourceButton, &QPushButton::clicked, this, [this] { chooseDataSource(false); });
    m_tabs.database->bind(m_data->dataSets(), [this]() -> MessageService& { return Message_Glav(); });
    m_sourceLabel = new QLabel(menuBar());
    m_sourceLabel->setObjectName(QStringLiteral("ИсточникДанных"));
    m_sourceLabel->setContentsMargins(8, 0, 8, 0);
    menuBar()->setCornerWidget(m_sourceLabel, Qt::TopRightCorner);
    m_sourceLabel->hide(); // named once connected
}

void TFormGlavn::showDataSource()
{
    const Database& db = m_data->connection();
    const bool readOnly = db.isReadOnly();
    QString where;
    if (const ServerAddress* a = db.serverAddress()) {
        where = tr("Сервер PostgreSQL %1:%2, база %3, схема %4, пользователь %5")
                    .arg(a->host)
                    .arg(a->port)
                    .arg(a->database, a->schema, a->user);
        where += readOnly ? tr(" — только чтение") : tr(" — чтение и запись");
    } else {
        where = tr("Файл %1").arg(QDir::toNativeSeparators(databaseFile()));
        if (readOnly)
            where += tr(" — только чтение");
    }
    // A long path is cut in the middle; the whole of it is in the tooltip.
    m_sourceLabel->setToolTip(where);
    m_sourceLabel->setText(m_sourceLabel->fontMetrics().elidedText(where, Qt::ElideMiddle, 640));
    m_sourceLabel->show();
    const QString why = readOnly ? db.readOnlyMessage() : QString();
    m_tabs.input->setSaveAllowed(!readOnly, why);
    m_tabs.database->setWritable(!readOnly, why);
    m_tabs.angles->setCurveWritable(!readOnly, why);
}

void TFormGlavn::ПодлючитьсяClick()
{
    // One connect at a time: a press while the file is being opened is refused.
    if (m_connecting)
        return;
    // The source chosen in the dialog in this session, else the settings' one.
    auto serverChosen = [this] {
        return m_chosenServer || (!m_chosenFile && ConnectionDialog::serverStored());
    };
    // A server's password is asked when none is in memory yet (the dialog may choose the file instead).
    if (serverChosen() && m_serverPassword.isEmpty() && !chooseDataSource(true))
        return;
    const bool server = serverChosen();
    m_connecting = true;
    m_connectButton->setText(tr("Подключить....."));
    // The new caption is painted at once, before the file is opened (no events are processed, so
    // no second click can arrive mid-connect).
    m_connectButton->repaint();
    try {
        if (server)
            m_data->openServer(m_chosenServer ? *m_chosenServer : ConnectionDialog::storedAddress(),
                               m_serverPassword);
        else
            m_data->open(databaseFile(), databasePassword());
        m_tabs.database->fitColumns();
        fillDataSetList(QString(), false);
        showDataSource();
        m_connectButton->hide();
        m_sourceButton->hide();
        m_mainPanel->show();
    } catch (const ServerRefused& e) {
        // A refused password is asked again at the next press; the other faults keep it.
        if (e.cause == ServerFailure::Login) {
            m_serverPassword.fill(QChar(0));
            m_serverPassword.clear();
        }
        Message_Glav().show(tr("Не удалось подключится.\r%1").arg(QString::fromUtf8(e.what())),
                            MessageService::Type::Information);
    } catch (const std::exception& e) {
        // The message names the cause and the file; the engine's own words are the detail.
        Message_Glav().show(
            tr("Не удалось подключится.\r%1")
                .arg(server ? QString::fromUtf8(e.what()) : OpenFailureLine(e, databaseFile())),
            MessageService::Type::Information, QString::fromUtf8(e.what()));
    }
    m_connecting = false;
}

bool TFormGlavn::chooseDataSource(bool forConnect)
{
    ConnectionDialog dialog(this, m_serverPassword);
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
    const bool accepted =
        m_dataSourceAnswer ? m_dataSourceAnswer(dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted)
        return false;
    // The choice goes to the connect as made, whether or not the settings file takes it.
    m_chosenServer.reset();
    if (dialog.serverChosen())
        m_chosenServer = dialog.address();
    m_chosenFile = !dialog.serverChosen();
    m_serverPassword = dialog.serverChosen() ? dialog.password() : QString();
    if (!dialog.store())
        Message_Glav().show(tr("Выбор источника данных не сохранён в файле настроек %1: он действует, пока "
                               "программа открыта, а при следующем запуске будет прежним.")
                                .arg(QDir::toNativeSeparators(settings::fileName())),
                            MessageService::Type::Error);
    return true;
}

void TFormGlavn::fillDataSetList(const QString& editText, bool reread)
{
    m_tabs.input->fillDataSets(m_data->names(reread), editText);
}
