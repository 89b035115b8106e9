// The critical-speed calculator: its own tab, independent of the database and of the other tabs.
#include "UnitGlavn.h"
#include "criticalspeed.h"
#include "tabcritical.h"

void TFormGlavn::wireCriticalHandlers()
{
    connect(m_tabs.critical, &TabCritical::calculateRequested, this, [this] { Rash_Kritih_chastotuClick(); });
    connect(m_tabs.critical, &TabCritical::clearRequested, this, [this] { SpeedButton4Click(); });
}

void TFormGlavn::Rash_Kritih_chastotuClick()
{
    const CriticalSpeedInput in = m_tabs.critical->input();
    const CriticalSpeedResult r = CalcCriticalSpeed(in);
    if (!r.ok) {
        // An empty input: its message, and the results keep what they showed.
        Message_Glav().show(QString::fromStdString(r.error), MessageService::Type::Error);
        return;
    }
    m_session.critical.input = in;
    m_session.critical.result = r;
    m_session.critical.done = true;
    m_tabs.critical->showResult(r);
}

void TFormGlavn::SpeedButton4Click()
{
    m_tabs.critical->clearFields();
    // The results are cleared with the inputs: no figure is left to follow from them.
    m_session.critical.done = false;
}
