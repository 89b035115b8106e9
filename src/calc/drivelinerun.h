#pragma once
// One analysis of a drive line of two to four joints as the engineer enters it: either per shaft (each
// shaft's slope in the side view and its angle in the top view, as measured on the vehicle) or per joint
// (the components Bv, Bh of drivelinen.h), with the phase of every intermediate shaft's yokes. The
// entry is converted exactly into joint components, calculated, judged against the limits, and its
// figures are written as the report's lines. Conventions (signs, frames, phases): drivelinen.h.

#include <string>
#include <vector>

#include "drivelinen.h"
#include "numfmt.h"

/// The line as entered. By shafts, `shafts` (3 to 5, the gearbox output first, the axle input last)
/// is read; by joints, `inputShaft` and `joints` (2 to 4) are.
struct DrivelineEntry {
    bool byShafts = false;
    std::vector<DrivelineShaftAngles> shafts;
    DrivelineShaftAngles inputShaft;
    std::vector<DrivelineJointAngles> joints;
    std::vector<double> phaseDeg; // one per intermediate shaft, degrees, 0 = its two yokes in one plane
    double nPerMin = 0;           // input shaft speed, min-1
};

/// The drive line analysed, judged against the excitation limits (what the session keeps of it).
struct DrivelineRun {
    bool done = false;     // calculated; false with result.error when the entry was refused
    DrivelineEntry entry;  // as entered
    DrivelineNInput input; // the joint components calculated with (converted when entered by shafts)
    DrivelineLimits limits;
    DrivelineNResult result;
    DrivelineNVerdicts verdicts;
};

/// Converts the entry (shafts into joint components when entered by shafts), calculates it with `steps`
/// samples over the turn and judges it. On a refused entry (a bad count or angle, a joint of 90° or more,
/// a phase missing) done is false and result.error says why.
DrivelineRun RunDriveline(const DrivelineEntry& entry, const DrivelineLimits& limits, int steps);

/// The entry switched to per shaft (`byShafts`) or per joint, converted exactly from the other; or,
/// when it cannot be (a joint of 90° or more, a shaft turning back), `entry` unchanged and the
/// reason returned (empty on success).
std::string SwitchDrivelineEntry(DrivelineEntry& entry, bool byShafts);

/// The optimal phases of a calculated line, one per intermediate shaft, degrees in (−90, 90].
std::vector<double> DrivelineOptimalPhases(const DrivelineNResult& r);

/// The analysis as the report's lines (UTF-8, in the user's language, numbers with `sep`): the line as
/// entered, the joints' working angles, the fluctuation, the torsional and every inertia excitation
/// against its limit with the verdict, the optimal phases. One line saying so when no analysis was run.
std::vector<std::string> DrivelineReportLines(const DrivelineRun& run, const numfmt::Separators& sep);
