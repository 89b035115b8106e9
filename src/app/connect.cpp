// Connecting to the database file: the record sets every tab works on and the list of data sets.
#include <QPushButton>

#include "UnitGlavn.h"
#include "dataaccess.h"
#include "datasource.h"
#include "storedsets.h"
#include "tabangles.h"
#include "tabdatabase.h"
#include "tabinput.h"

void TFormGlavn::wireDatabaseHandlers()
{
    connect(m_connectButton, &QPushButton::clicked, this, [this] { ПодлючитьсяClick(); });
    connect(m_sourceButton, &QPushButton::clicked, this, [this] { m_source->choose(false); });
    m_tabs.database->bind(m_data->dataSets(), [this]() -> MessageService& { return Message_Glav(); });
}

void TFormGlavn::showDataSource()
{
    // Where the data may only be read, saving and editing are disabled with the reason.
    const QString why = m_source->show();
    const bool writable = why.isEmpty();
    m_tabs.input->setSaveAllowed(writable, why);
    m_tabs.database->setWritable(writable, why);
    m_tabs.angles->setCurveWritable(writable, why);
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
    if (m_source->open()) {
        m_tabs.database->fitColumns();
        m_sets->fillList(QString(), false);
        showDataSource();
        m_connectButton->hide();
        m_sourceButton->hide();
        m_mainPanel->show();
    }
    m_connecting = false;
}
