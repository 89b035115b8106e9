#include "analysissettings.h"

#include <QSettings>

namespace {

const QString kTorsionalKey = QStringLiteral("Analysis/TorsionalLimit");
const QString kInertiaKey = QStringLiteral("Analysis/InertiaLimit");

} // namespace

// The program's settings file is named in each call, so that it is the same with or without the
// application's names (the command-line calculator sets none).
DrivelineLimits storedDrivelineLimits()
{
    const QSettings settings(QStringLiteral("Velmar"), QStringLiteral("KardVal"));
    DrivelineLimits limits;
    limits.torsional = settings.value(kTorsionalKey, limits.torsional).toDouble();
    limits.inertia = settings.value(kInertiaKey, limits.inertia).toDouble();
    return limits;
}

void storeTorsionalLimit(double radPerS2)
{
    QSettings(QStringLiteral("Velmar"), QStringLiteral("KardVal")).setValue(kTorsionalKey, radPerS2);
}

void storeInertiaLimit(double radPerS2)
{
    QSettings(QStringLiteral("Velmar"), QStringLiteral("KardVal")).setValue(kInertiaKey, radPerS2);
}
