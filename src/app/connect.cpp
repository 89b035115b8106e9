// Connecting to the database file: the record sets every tab works on and the list of data sets.
#include <QPushButton>

#include "UnitGlavn.h"
#include "dataaccess.h"
#include "tabdatabase.h"
#include "tabinput.h"

void TFormGlavn::wireDatabaseHandlers()
{
    connect(m_connectButton, &QPushButton::clicked, this, [this] { ПодлючитьсяClick(); });
    m_tabs.database->bind(m_data->dataSets(), [this]() -> MessageService& { return Message_Glav(); });
}

void TFormGlavn::ПодлючитьсяClick()
{
    // One connect at a time: a press while the file is being opened is refused.
    if (m_connecting)
        return;
    m_connecting = true;
    m_connectButton->setText(tr("Подключить....."));
    // The new caption is painted at once, before the file is opened (no events are processed, so
    // no second click can arrive mid-connect).
    m_connectButton->repaint();
    try {
        m_data->open(databaseFile(), databasePassword());
        m_tabs.database->fitColumns();
        fillDataSetList(QString(), false);
        m_connectButton->hide();
        m_mainPanel->show();
    } catch (const std::exception& e) {
        // The message names the cause and the file; the engine's own words are the detail.
        Message_Glav().show(tr("Не удалось подключится.\r%1").arg(OpenFailureLine(e, databaseFile())),
                            MessageService::Type::Information, QString::fromUtf8(e.what()));
    }
    m_connecting = false;
}

void TFormGlavn::fillDataSetList(const QString& editText, bool reread)
{
    m_tabs.input->fillDataSets(m_data->names(reread), editText);
}
