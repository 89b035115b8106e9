#include "analysissettings.h"

#include "programsettings.h"

DrivelineLimits storedDrivelineLimits()
{
    DrivelineLimits limits;
    limits.torsional = settings::read(settings::keys::AnalysisTorsionalLimit);
    limits.inertia = settings::read(settings::keys::AnalysisInertiaLimit);
    return limits;
}

Outcome<void> storeDrivelineLimits(const DrivelineLimits& limits)
{
    Outcome<void> torsional = settings::write(settings::keys::AnalysisTorsionalLimit, limits.torsional);
    Outcome<void> inertia = settings::write(settings::keys::AnalysisInertiaLimit, limits.inertia);
    return torsional ? inertia : torsional;
}
