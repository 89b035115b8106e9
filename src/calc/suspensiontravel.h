#pragma once
// The drive line over the axle's suspension travel: the axle's joint (the last joint, N) moves in the
// side view on an arc about a pivot (a trailing arm, or a leaf spring's equivalent link), the pinion (the
// axle's input shaft, shaft N) turns with the arm by a ratio, and the last intermediate shaft (shaft
// N − 1, from joint N − 1, which stays put, to joint N) changes its slope and its length, which the slip
// joint takes up. At every position the line is analysed exactly (CalcDrivelineN, drivelinen.h, whose
// conventions hold here: X along the power flow, Z up, slopes + rising towards the axle).
//
// Geometry, side view (plane XZ), mm, positions relative to the axle's joint centre at design height.
// The arm: the pivot at (pivotDxMm, pivotDzMm) from the joint, radius R = the distance between them; the
// arm's angle α turns counter-clockwise in the side view (from +X towards +Z) when positive. Travel δ is
// the joint's vertical movement from design height, + upwards (bump), − downwards (rebound); the joint
// lies on the circle at height δ, on the same side of the pivot (in X) as at design, so
// α = asin((zJ0 − zP + δ)/R) − asin((zJ0 − zP)/R) on that branch. A travel the arm cannot reach (|zJ − zP|
// > R) is refused. The last intermediate shaft runs from joint N − 1 to joint N; joint N − 1 lies at
// design height lastShaftLengthMm behind joint N along that shaft (its slope and plan angle at design
// from the line's joint components, DrivelineShaftsFromJoints). Its lateral offset (Y) stays as the
// travel moves the joint in X and Z only, so its plan angle and its slope both follow: its direction is
// (ΔX, ΔY, ΔZ) between the joints and its length |·|. The slip needed: that length minus the design
// length, + lengthening. The pinion's slope turns by pinionRatio·α (1: rigidly with the arm, 0: keeps its
// angle; between them, a leaf spring's wind-up); its plan angle stays. Shafts 0 … N − 2 stay.
//
// Figures at each position: the shafts' axes (to draw the line there), the joints' working angles, the
// exact torsional and inertia excitations and the output fluctuation (drivelinen.h) with their verdicts
// against the limits, the slip against the slip joint's room (compression and extension from design). The
// worst position of each figure; the travels where a verdict flips, between two neighbouring positions, found
// where the figure crosses its limit by linear interpolation between them.
//
// The pinion angle: the pinion's slope at design height that minimises the worst torsional excitation
// over all the positions (what a mechanic sets with shims under the spring seat), within
// ±pinionSearchDeg of the given one. The output of any line turns as behind a single joint of its
// equivalent angle (drivelinen.h), whose torsional figure rises with that angle, so the worst torsional
// position is the worst fluctuation's and the search minimises the worst fluctuation
// (DrivelineNFluctuation, cheaper than an analysis): a scan by 2° (or less) over the range at every
// position, then a golden-section search (goldensection.h) in the scan step either side of the best, to
// 0.001°, over the positions that were worst somewhere in the scan and the two ends; the whole travel
// checks the result, and a position worse there joins them and the search runs again (so the worst is
// over every position). The line is analysed again at every position with the optimum.
//
// Failure: ok false and `error` (UTF-8, the user's language) when the line is refused (drivelinen's
// reasons, or a shaft turning back), the last shaft's length or the arm's radius is not positive, the
// travel is negative or not finite, positions is not within 2 … 1001, the pinion ratio or the slip room
// is not finite (or the room negative), the search range is not within 0 … 45°, or the arm cannot reach
// a travel, or a position's line is refused (a joint of 90° or more).

#include <string>
#include <vector>

#include "drivelinen.h"

struct SuspensionTravelInput {
    DrivelineNInput line; // at design height: the joints' components, phases, speed (steps are not read)
    double lastShaftLengthMm = 0; // the last intermediate shaft between its joints' centres, at design
    double pivotDxMm = 0;         // the arm's pivot from the axle's joint centre at design, + towards
    double pivotDzMm = 0;         //   the axle (X) and + up (Z)
    double bumpMm = 80;           // travel upwards from design height
    double reboundMm = 100;       // travel downwards from design height
    int positions = 19;           // evenly from full rebound to full bump, both included
    double pinionRatio = 1;       // the pinion's turn per turn of the arm
    double slipCompressMm = 25;   // the slip joint's room to shorten from its design position
    double slipExtendMm = 25;     // and to lengthen
    double pinionSearchDeg = 10;  // the pinion angle searched within ± this of the line's
    DrivelineLimits limits;
};

/// The line at one position of the travel.
struct TravelPosition {
    double travelMm = 0;                       // + bump
    double armDeg = 0;                         // α
    double axleJointXMm = 0, axleJointZMm = 0; // from its design position
    double lastShaftSlopeDeg = 0;
    double lastShaftPlanDeg = 0;
    double pinionSlopeDeg = 0;
    double lastShaftLengthMm = 0;
    double slipMm = 0; // length − design length, + lengthening
    bool slipOk = true;
    std::vector<double> jointAngleDeg; // working angles, joint 1 first
    // the shafts' unit axes in the vehicle frame, input first (drivelinen.h's axes): the design line's,
    // with the last intermediate shaft and the pinion as they stand at this position
    std::vector<DrivelineVector> axes;
    double torsional = 0;                              // rad/s²
    double fluctuation = 0;                            // (ωmax − ωmin)/ω1
    std::vector<double> inertiaDriving, inertiaDriven; // rad/s², one per intermediate shaft
    DrivelineNVerdicts verdicts;
};

/// What a flip or a worst position is about.
enum class TravelFigure { Torsional, InertiaDriving, InertiaDriven, Fluctuation, JointAngle, Slip };

struct TravelWorst {
    TravelFigure figure = TravelFigure::Torsional;
    int index = 0;    // the intermediate shaft (0-based) or the joint (0-based); 0 otherwise
    int position = 0; // into positions
    double value = 0; // rad/s², ratio, degrees, or mm (slip: the largest |slip|, signed)
};

struct TravelFlip {
    TravelFigure figure = TravelFigure::Torsional;
    int index = 0;            // as in TravelWorst
    double travelMm = 0;      // where the figure crosses its limit
    bool withinAbove = false; // the verdict on the bump side of the crossing (true: within)
};

struct TravelSweep {
    std::vector<TravelPosition> positions; // from full rebound to full bump
    std::vector<TravelWorst> worst;        // torsional, fluctuation, every shaft end, every joint, slip
    std::vector<TravelFlip> flips;         // in order of travel
    double worstTorsional = 0;
};

struct SuspensionTravelResult {
    bool ok = false;
    std::string error;
    double designPinionSlopeDeg = 0;  // the line's
    TravelSweep design;               // with the line's pinion angle
    double optimalPinionSlopeDeg = 0; // the least worst torsional excitation over the travel
    double pinionShimDeg = 0;         // optimal − design, + raises the pinion's far end
    TravelSweep optimal;              // with the optimal pinion angle
};

/// The sweep over the travel at the line's pinion angle and at the optimal one. Fails as stated above.
SuspensionTravelResult CalcSuspensionTravel(const SuspensionTravelInput& in);
