#pragma once
// The last inputs and results of every calculation of the session, kept in one place: the tabs,
// the 3D joint, the report and the driveline analysis read them here rather than from the texts
// of the window. Each run replaces its own part; nothing here survives the program.

#include <vector>

#include "angularvelocity.h"
#include "criticalspeed.h"
#include "dataset.h"
#include "drivelinerun.h"
#include "jointangles.h"
#include "permissibleangle.h"
#include "supportforces.h"

/// The joint angles and their checks.
struct AnglesRun {
    bool done = false;          // a run got past its precondition (and, in scheme 1, the Lcard check)
    int scheme = 0;             // 0: angles entered; 1: measured geometry
    JointAnglesResult measured; // scheme 1: the component and resultant angles of this run
    JointAnglesInput checksInput;
    JointAnglesResult checks; // angle difference, shaft length and minimum angle of the joint angles
    DataSetValues values;     // the input tab's values as the run left them (its resultants included)
};

/// The permissible joint angle at the shaft's speed, read off the user's curve.
struct PermissibleRun {
    bool done = false;
    std::vector<TPointInterseption> curve; // the table's rows in their order
    PermissibleAngleResult result;
    double beta1Deg = 0;  // joint 1's angle it was compared with
    bool angleOk = false; // joint 1 within the permissible angle (only when result.found)
};

struct ForcesRun {
    bool done = false;
    SupportForcesResult result;
};

/// The driven shaft over a turn; the extremes are those of the table as written.
struct VelocityRun {
    bool done = false;
    AngularVelocityInput input;
    AngularVelocityResult result;                  // the rows written to Tab_WE
    double Wmax = 0, Wmin = 0, Emax = 0, Emin = 0; // rad/s, rad/s² as the table's aggregates gave them
    double U = 0;                                  // NaN or infinite when undefined
    double fullCycle = 0;                          // rad/s²
};

struct CriticalRun {
    bool done = false;
    CriticalSpeedInput input;
    CriticalSpeedResult result;
};

/// What the 3D tab's readouts show: the joint's angles of the last angles run, and the speeds of
/// the rotation. The labels and the report's lines are both written from it.
struct JointReadouts {
    enum class Speed { Initial, Zero, Value }; // the design text, "=0" after a reset, a figure
    bool hasComponents = false;                // a scheme-1 run: B1v and B1h
    double B1v = 0, B1h = 0;                   // degrees
    bool hasBres1 = false;                     // any angles run
    double Bres1 = 0;                          // degrees
    Speed w1 = Speed::Initial;
    double W1 = 0; // rad/s
    Speed w2 = Speed::Initial;
    double W2 = 0, percent = 0; // rad/s, % of W1 in W2
};

struct CalculationSession {
    AnglesCalcState anglesState;     // read by the permissible angle, the forces and the 3D joint
    VelocityCalcState velocityState; // read by the 3D rotation
    AnglesRun angles;
    PermissibleRun permissible;
    ForcesRun forces;
    VelocityRun velocity;
    CriticalRun critical;
    JointReadouts readouts;
    DrivelineRun driveline; // the drive line of two to four joints (drivelinerun.h)
};

// Each run of the window's tabs, as the window, the command-line calculator and the report take it:
// the part of the session it replaces, from the values it reads. The window shows each part as it
// comes; kardval-calc takes them all in the window's order (RunScheme1).

/// The joint angles of `scheme` on `values` into the session, and the speed line of the permissible
/// angle. Scheme 1 measures the components and resultants, and the resultants become the joints'
/// angles in `values`; when its length is zero only the vertical components are kept, and the result
/// (not ok, with its error) comes back before anything else changes. Scheme 0 takes the angles entered.
JointAnglesResult RunJointAngles(CalculationSession& s, DataSetValues& values, int scheme);

/// The checks of the joints' angles as `values` hold them after RunJointAngles; the angles run done.
void RunAngleChecks(CalculationSession& s, const DataSetValues& values);

/// The permissible angle on `curve` at the session's speed line, against joint 1's angle `beta1Deg`.
void RunPermissibleAngle(CalculationSession& s, std::vector<TPointInterseption> curve, double beta1Deg);

/// The forces and moments of both bearing arrangements.
void RunSupportForces(CalculationSession& s, const DataSetValues& values);

/// The driven shaft over a turn: `result` of `input`, with the extremes of its rows as they were
/// written (`extremes`), the degree of non-uniformity and the full cycle worked out from them.
void RunVelocity(CalculationSession& s, const AngularVelocityInput& input,
                 const AngularVelocityResult& result, const VelocityExtremes& extremes);

/// A data set through the window's scheme-1 run with the window's defaults: the joint angles and
/// their checks, the permissible angle on `curve` (left out when null), the forces, and the driven
/// shaft over the velocity tab's default interval (no earlier run's divisor), its extremes those of
/// its rows. A zero length ends the run after the vertical components: the angles' result, not ok,
/// comes back in *angles.
CalculationSession RunScheme1(DataSetValues values, const std::vector<TPointInterseption>* curve,
                              JointAnglesResult* angles);

/// Which runs' figures no longer follow from the inputs as they now stand (a run not made is not
/// stale: it has no figures).
struct StaleRuns {
    bool angles = false;   // the input tab's values or scheme changed since the angles run
    bool velocity = false; // joint 1's angle, the speed, the interval's end or step changed
    bool critical = false; // an input of the critical-speed tab changed
    bool joint = false;    // the 3D readouts: joint 1's angles would come out otherwise, or the velocity
};

/// Compares the inputs the runs were made with to `values`, `scheme`, `velocity` and `critical` as
/// the tabs now hold them.
StaleRuns FindStaleRuns(const CalculationSession& session, const DataSetValues& values, int scheme,
                        const AngularVelocityInput& velocity, const CriticalSpeedInput& critical);
