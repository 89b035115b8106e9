#pragma once
// The drive line analysis's excitation limits, kept with the program's settings so that the window
// and the command-line calculator judge a layout against the same figures.

#include "driveline.h"
#include "outcome.h"

/// The limits as the settings hold them (Analysis/TorsionalLimit, Analysis/InertiaLimit, rad/s²);
/// DrivelineLimits' usual figures where a setting is missing.
DrivelineLimits storedDrivelineLimits();
/// Stores both limits, rad/s²; the settings' failure when the file cannot be written (it keeps the old
/// values).
Outcome<void> storeDrivelineLimits(const DrivelineLimits& limits);
