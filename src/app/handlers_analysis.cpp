// The drive line analysis tab in the window: the line taken from the angles run and the input tab, the
// limits kept as settings, the entry switched between joints and shafts, the run and the optimal phases.
#include <QTabWidget>

#include <algorithm>

#include "UnitGlavn.h"
#include "analysissettings.h"
#include "drivelinerun.h"
#include "numericedit.h"
#include "tabanalysis.h"
#include "tabinput.h"

namespace {

constexpr int kSteps = kDrivelineAnalysisSteps; // one sample a degree: the charts need no more

} // namespace

void TFormGlavn::wireAnalysisHandlers()
{
    TabAnalysis* tab = m_analysis;
    // The limits are settings: shown from them, and every edit stored at once.
    tab->showLimits(storedDrivelineLimits());
    connect(tab, &TabAnalysis::limitsEdited, this, [tab] {
        const DrivelineLimits limits = tab->limits();
        storeTorsionalLimit(limits.torsional);
        storeInertiaLimit(limits.inertia);
    });
    // Figures of an earlier run no longer describe the inputs once one of them changes.
    connect(tab, &TabAnalysis::inputEdited, this, [this, tab] {
        if (m_session.driveline.done)
            tab->markStale();
    });
    connect(tab, &TabAnalysis::entryChangeRequested, this,
            [this](bool byShafts) { ВводУгловChange(byShafts); });
    connect(tab, &TabAnalysis::calculateRequested, this, [this] { РассчитатьАнализClick(); });
    connect(tab, &TabAnalysis::optimalPhasesRequested, this, [this] { ОптимальнаяФазаClick(); });
    connect(m_mainTabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_mainTabs->widget(index) == m_analysis)
            АнализПередачиShow();
    });
}

void TFormGlavn::АнализПередачиShow()
{
    TabAnalysis* tab = m_analysis;
    const AnglesCalcState& a = m_session.anglesState;
    const double angles[4] = {a.B1v, a.B1h, a.B2v, a.B2h};
    if (!std::equal(std::begin(angles), std::end(angles), std::begin(m_analysisTaken))) {
        std::copy(std::begin(angles), std::end(angles), std::begin(m_analysisTaken));
        tab->takeSchemeOneJoints({a.B1v, a.B1h}, {a.B2v, a.B2h}, a.Bres1, a.Bres2);
    }
    const double n = m_input->nMaxPerMin();
    if (n != m_analysisTakenN) {
        m_analysisTakenN = n;
        tab->takeSpeed(n);
    }
}

void TFormGlavn::ВводУгловChange(bool byShafts)
{
    TabAnalysis* tab = m_analysis;
    DrivelineEntry e = tab->entry();
    std::string error;
    if (byShafts) {
        const DrivelineShaftLayout layout = DrivelineShaftsFromJoints(e.inputShaft, e.joints);
        e.shafts = layout.shafts;
        error = layout.error;
    } else {
        const DrivelineJointLayout layout = DrivelineJointsFromShafts(e.shafts);
        e.inputShaft = layout.inputShaft;
        e.joints = layout.joints;
        error = layout.error;
    }
    if (!error.empty()) {
        // The fields keep the line as it was entered; the message says what to correct.
        tab->cancelEntryChange();
        Message_Glav().show(QString::fromStdString(error), MessageService::Type::Error);
        return;
    }
    e.byShafts = byShafts;
    tab->showConverted(e);
}

void TFormGlavn::РассчитатьАнализClick()
{
    TabAnalysis* tab = m_analysis;
    const DrivelineRun run = RunDriveline(tab->entry(), tab->limits(), kSteps);
    if (!run.done) {
        // The figures of the last good run stay; the message says what to correct.
        Message_Glav().show(QString::fromStdString(run.result.error), MessageService::Type::Error);
        return;
    }
    m_session.driveline = run;
    tab->showRun(m_session.driveline);
}

void TFormGlavn::ОптимальнаяФазаClick()
{
    TabAnalysis* tab = m_analysis;
    const DrivelineRun run = RunDriveline(tab->entry(), tab->limits(), kSteps);
    if (!run.done) {
        Message_Glav().show(QString::fromStdString(run.result.error), MessageService::Type::Error);
        return;
    }
    tab->showPhases(DrivelineOptimalPhases(run.result));
    РассчитатьАнализClick();
}
