#pragma once
// The drive line analysis's excitation limits, kept with the program's settings so that the window
// and the command-line calculator judge a layout against the same figures.

#include "driveline.h"

/// The limits as the settings hold them (Analysis/TorsionalLimit, Analysis/InertiaLimit, rad/s²);
/// DrivelineLimits' usual figures where a setting is missing.
DrivelineLimits storedDrivelineLimits();
/// Store one limit, rad/s²; a settings file that cannot be written keeps the old value.
void storeTorsionalLimit(double radPerS2);
void storeInertiaLimit(double radPerS2);
