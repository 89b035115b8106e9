// Figures that no longer follow from the inputs: each tab marks its own, and the report tab lists,
// before a save, what it would show that was not run or is out of date.
#include <QTabWidget>

#include "UnitGlavn.h"
#include "tab3d.h"
#include "tabanalysis.h"
#include "tabangles.h"
#include "tabcritical.h"
#include "tabinput.h"
#include "tabreport.h"
#include "tabvelocity.h"

void TFormGlavn::wireStaleMarks()
{
    // Every change of an input, and every run (its figures follow the inputs again).
    connect(m_tabs.input, &TabVvod::valuesEdited, this, [this] { refreshStaleMarks(); });
    connect(m_tabs.input, &TabVvod::schemeClicked, this, [this] { refreshStaleMarks(); });
    connect(m_tabs.critical, &TabCritical::inputEdited, this, [this] { refreshStaleMarks(); });
    connect(m_tabs.analysis, &TabAnalysis::inputEdited, this, [this] { refreshStaleMarks(); });
    connect(m_tabs.report, &TabReport::partToggled, this, [this] { refreshStaleMarks(); });
    connect(m_tabs.angles, &TabAngles::calculateRequested, this, [this] { refreshStaleMarks(); });
    connect(m_tabs.velocity, &TabVelocity::calculateRequested, this, [this] { refreshStaleMarks(); });
    connect(m_tabs.critical, &TabCritical::calculateRequested, this, [this] { refreshStaleMarks(); });
    connect(m_tabs.critical, &TabCritical::clearRequested, this, [this] { refreshStaleMarks(); });
    connect(m_tabs.analysis, &TabAnalysis::calculateRequested, this, [this] { refreshStaleMarks(); });
    connect(m_tabs.analysis, &TabAnalysis::optimalPhasesRequested, this, [this] { refreshStaleMarks(); });
    refreshStaleMarks();
}

void TFormGlavn::refreshStaleMarks()
{
    const StaleRuns stale = FindStaleRuns(m_session, m_tabs.input->values(), m_tabs.input->scheme(),
                                          m_tabs.input->velocityInput(), m_tabs.critical->input());
    m_tabs.angles->markStale(stale.angles);
    m_tabs.velocity->markStale(stale.velocity);
    m_tabs.critical->markStale(stale.critical);
    m_tabs.joint->markStale(stale.joint);

    // The report holds the first four inner tabs' pictures and the 3D readouts, and the pages ticked
    // on the report tab; each is named as its tab is.
    const auto inner = [this](QWidget* tab) { return m_tabs.inner->tabText(m_tabs.inner->indexOf(tab)); };
    QStringList notRun;
    QStringList outOfDate;
    const auto sort = [&](const QString& name, bool done, bool isStale) {
        if (!done)
            notRun << name;
        else if (isStale)
            outOfDate << name;
    };
    sort(inner(m_tabs.angles), m_session.angles.done, stale.angles);
    sort(inner(m_tabs.velocity), m_session.velocity.done, stale.velocity);
    for (const auto& [page, box] : m_reportParts)
        if (m_tabs.report->partWanted(box))
            sort(page->title(), page->hasRun(), page->isStale());
    m_tabs.report->showRunState(notRun, outOfDate);
}
