#include "analysissettings.h"

#include "programsettings.h"

DrivelineLimits storedDrivelineLimits()
{
    DrivelineLimits limits;
    limits.torsional = settings::read(settings::keys::AnalysisTorsionalLimit);
    limits.inertia = settings::read(settings::keys::AnalysisInertiaLimit);
    return limits;
}

bool storeDrivelineLimits(const DrivelineLimits& limits)
{
    const bool torsional = settings::write(settings::keys::AnalysisTorsionalLimit, limits.torsional);
    return settings::write(settings::keys::AnalysisInertiaLimit, limits.inertia) && torsional;
}
