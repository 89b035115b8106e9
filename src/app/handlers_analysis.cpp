// The drive line analysis tab in the window: the line taken from the angles run and the input tab, the
// limits kept as settings, the entry switched between joints and shafts, the run and the optimal phases.
#include <QTabWidget>

#include <QDir>

#include "UnitGlavn.h"
#include "analysissettings.h"
#include "programsettings.h"
#include "tabanalysis.h"
#include "tabinput.h"

namespace {
constexpr int kSteps = kDrivelineAnalysisSteps; // one sample a degree: the charts need no more
} // namespace

void TFormGlavn::wireAnalysisHandlers()
{
    TabAnalysis* tab = m_tabs.analysis;
    // The limits are settings: shown from them, and every edit stored at once.
    tab->showLimits(storedDrivelineLimits());
    connect(tab, &TabAnalysis::limitsEdited, this, [this, tab] {
        if (const Outcome<void> stored = storeDrivelineLimits(tab->limits()); !stored)
            Message_Glav().showFailure(stored.failure().told(
                tr("Пределы возбуждений не сохранены в файле настроек %1: они действуют, "
                   "пока программа открыта, а при следующем запуске будут прежними.")
                    .arg(QDir::toNativeSeparators(settings::fileName()))));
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
    connect(m_tabs.main, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_tabs.main->widget(index) == m_tabs.analysis)
            АнализПередачиShow();
    });
}

void TFormGlavn::АнализПередачиShow()
{
    m_tabs.analysis->takeSources(m_session.anglesState, m_tabs.input->nMaxPerMin());
}

void TFormGlavn::ВводУгловChange(bool byShafts)
{
    DrivelineEntry e = m_tabs.analysis->entry();
    const std::string error = SwitchDrivelineEntry(e, byShafts);
    if (!error.empty()) {
        // The fields keep the line as it was entered; the message says what to correct.
        m_tabs.analysis->cancelEntryChange();
        Message_Glav().show(QString::fromStdString(error), MessageService::Type::Error);
        return;
    }
    m_tabs.analysis->showConverted(e);
}

void TFormGlavn::РассчитатьАнализClick()
{
    const DrivelineRun run = RunDriveline(m_tabs.analysis->entry(), m_tabs.analysis->limits(), kSteps);
    if (!run.done) {
        // The figures of the last good run stay; the message says what to correct.
        Message_Glav().show(QString::fromStdString(run.result.error), MessageService::Type::Error);
        return;
    }
    m_session.driveline = run;
    m_tabs.analysis->showRun(m_session.driveline);
}

void TFormGlavn::ОптимальнаяФазаClick()
{
    const DrivelineRun run = RunDriveline(m_tabs.analysis->entry(), m_tabs.analysis->limits(), kSteps);
    if (!run.done) {
        Message_Glav().show(QString::fromStdString(run.result.error), MessageService::Type::Error);
        return;
    }
    m_tabs.analysis->showPhases(DrivelineOptimalPhases(run.result));
    РассчитатьАнализClick();
}
