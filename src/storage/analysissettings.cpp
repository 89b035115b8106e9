#include "analysissettings.h"

#include "programsettings.h"

DrivelineLimits storedDrivelineLimits()
{
    DrivelineLimits limits;
    limits.torsional = settings::read(settings::keys::AnalysisTorsionalLimit);
    limits.inertia = settings::read(settings::keys::AnalysisInertiaLimit);
    return limits;
}

void storeTorsionalLimit(double radPerS2)
{
    settings::write(settings::keys::AnalysisTorsionalLimit, radPerS2);
}

void storeInertiaLimit(double radPerS2)
{
    settings::write(settings::keys::AnalysisInertiaLimit, radPerS2);
}
