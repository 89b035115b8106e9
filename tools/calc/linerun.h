#pragma once
// A drive line described in a JSON file, at design height, with what it meets in service: the axle's
// suspension travel, the bending critical speeds of its pieces and its joints' lives over a duty cycle.
// The file's keys are the calculations' own member names (units in the names); the README's section on
// kardval-calc lists them with their defaults.

#include <QString>

#include <optional>
#include <vector>

#include "bendingcritical.h"
#include "drivelinerun.h"
#include "jointlife.h"
#include "setrun.h"
#include "suspensiontravel.h"

/// The file as read: the line as the analysis tab takes it, and the sections present.
struct LineFile {
    DrivelineEntry entry;
    DrivelineLimits limits;
    std::optional<SuspensionTravelInput> travel; // its line and limits are the analysed line's
    std::optional<BendingCriticalInput> bending;
    std::optional<JointLifeInput> life;
    // Per duty point: true when its joint angles are left to the line's working angles at design.
    std::vector<bool> lifeAnglesFromLine;
};

/// Reads the file at `path`. Refuses (false, the cause in *error in the run's language, naming the key
/// by its path in the file, e.g. «bending.pieces[2].wallMm») a file that does not open, malformed JSON
/// (with the line and column), an unknown key, a value of the wrong type, a missing required value.
/// Ranges are left to the calculations (runLine).
bool readLineFile(const QString& path, LineFile& file, QString* error);

/// The line analysed and each present section calculated.
struct LineRun {
    DrivelineRun line;
    std::optional<SuspensionTravelInput> travelInput;
    std::optional<SuspensionTravelResult> travel;
    std::optional<BendingCriticalInput> bendingInput;
    std::optional<BendingCriticalResult> bending;
    std::optional<JointLifeInput> lifeInput;
    std::optional<JointLifeResult> life;
};

/// Analyses the line (kDrivelineAnalysisSteps samples a turn, as the analysis tab does), then the
/// sections on it. False with the calculation's reason in *error when the line or a section is refused
/// (a value out of its range); nothing of the run is then to be printed.
bool runLine(const LineFile& file, LineRun& run, QString* error);

/// The checks of the run, in the order printed: the line's excitations at design height, the same over
/// the suspension travel at the line's pinion angle with the slip joint's room, the operating speed
/// against the first bending critical speed. The joints' lives carry no check.
std::vector<Verdict> verdictsOfLine(const LineRun& run);
