// The driven shaft over a turn: Tab_WE rewritten from the calculation, its charts, grid and extremes.

#include <QCoreApplication>

#include "UnitGlavn.h"
#include "angularvelocity.h"
#include "dataaccess.h"
#include "tabinput.h"
#include "tabvelocity.h"
#include "widgets.h"

void TFormGlavn::wireVelocityHandlers()
{
    connect(m_tabs.velocity, &TabVelocity::calculateRequested, this, [this] { РасчитатьСкорУскВар1Click(); });
    m_tabs.velocity->bind(m_data->velocityTable());
}

void TFormGlavn::РасчитатьСкорУскВар1Click()
{
    if (!m_tabs.input->dataSetChosen()) {
        // lupdate loses the class of a member whose name is Cyrillic: the context is given.
        Message_Glav().show(QCoreApplication::translate(
                                "TFormGlavn", "Вы не ввели исход. данные n,W и прочее на первой вкладке"),
                            MessageService::Type::Information);
        return;
    }
    m_tabs.velocity->beginRun();
    AngularVelocityInput in = m_tabs.input->velocityInput();
    in.previousUDivisor = m_session.velocityState.UDivisor;
    const AngularVelocityResult r = CalcAngularVelocity(in);

    // The table is replaced as a whole or not at all: a failure part-way (a locked or full file)
    // leaves the rows of the previous run, and the window's state with them.
    VelocityExtremes x;
    QString failure;
    try {
        const BusyCursor busy; // a lock of another program is waited out for a few seconds
        x = m_data->replaceVelocityRows(r.rows);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    m_tabs.velocity->endRun();
    if (!failure.isEmpty()) {
        Message_Glav().show(failure, MessageService::Type::Error);
        return;
    }
    // The extremes as the table held them when the run was written.
    RunVelocity(m_session, in, r, x);
    const VelocityRun& run = m_session.velocity;
    m_tabs.velocity->showExtremes(run);
}
