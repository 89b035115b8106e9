#pragma once
// A drive line of two, three or four cross joints: shaft 0 is the input (the gearbox output), shaft N
// the output (the axle input), shafts 1 … N − 1 are intermediate shafts on centre bearings; joint k
// (1 … N) couples shaft k − 1 to shaft k. Intermediate shaft k carries joint k's driven yoke and joint
// k + 1's driving yoke, with a phase between them. The exact spatial kinematics of every shaft and the
// excitation figures a layout is judged by; CalcDriveline (driveline.h) is this with two joints.
//
// Vehicle frame. X runs horizontally in the direction of power flow (from the gearbox towards the axle),
// Z vertically up, Y horizontally to the left of X (X, Y, Z right-handed). A shaft's angles, as a mechanic
// measures them with an inclinometer and in plan, both against the vehicle frame:
// - slope: its angle in the side view (plane XZ), positive when its far end (the end the power flows
//   to) is higher, i.e. rising in the direction of power flow;
// - plan angle: its angle in the top view (plane XY), positive when its far end lies towards +Y;
// so its direction is (1, tan plan, tan slope) normalised; both within (−90°, 90°).
//
// Shaft frames and joint components. The input shaft's frame is the vehicle frame turned by the smallest
// rotation that takes X onto the input shaft; each next shaft's frame is the frame before it turned by
// the smallest rotation (about the normal of the joint's bending plane) that takes its X onto the next
// shaft. Joint k's components Bv (side view) and Bh (top view) are measured in the frame of shaft k − 1,
// alternately forwards and bending back:
// - odd joints (1, 3): shaft k's direction there is (1, tan Bh, tan Bv) normalised;
// - even joints (2, 4) bend back: (1, −tan Bh, −tan Bv) normalised.
// With two joints this is CalcDriveline's convention. Equal components on joints 1 and 2 (or 3 and 4)
// make a Z pair: the shaft behind it is parallel to the shaft before it. With the input shaft along X,
// joint 1's components are shaft 1's slope and plan angle; further on a component is not the difference
// of two shafts' slopes (the frames are turned in space): DrivelineJointsFromShafts and
// DrivelineShaftsFromJoints convert exactly. The input shaft's own angles turn the whole line rigidly
// and change no kinematic figure; they matter only for the shaft angles and the axes.
// Joint k's true working angle is atan(sqrt(tan²Bv + tan²Bh)); its bending plane's orientation, about
// shaft k − 1 from its vertical plane towards its horizontal one, is atan2(tan Bh, tan Bv) taken modulo
// 180° into [0°, 180°): a plane, not a direction, so a plane a hair below 0° reads just below 180° or,
// where that rounds to 180°, 0 (never 180), and a component of −0 gives 0 (not −0).
//
// Kinematics, exact, as in driveline.h: every cross's driven arm follows its driving arm in closed form,
// speeds and accelerations by the chain rule through all joints. Angle references: at input angle 0 the
// input yoke's arm lies in joint 1's bending plane; shaft k's angle is its joint-k yoke's, counted back by
// k · 90° (each cross turns the arm by a quarter turn) and by the phases of shafts 1 … k − 1, so that a
// uniform line reads the input angle on every shaft. Phase of shaft k: 0 = its two yokes in one plane
// (their arms parallel); positive turns the joint-(k + 1) yoke forward, in the sense of rotation.
// A straight joint passes the motion on, its two yokes a quarter turn apart: a line with joint k straight
// is the line without it whose merged shaft has the phase phase(k − 1) + phase(k) + 90°.
//
// Excitation figures (rad/s², at the input speed ω1 = π n / 30):
// - torsional: the peak |angular acceleration| of the output shaft with the input turning uniformly;
// - inertia at the ends of intermediate shaft k (its centre bearings' shares), each the acceleration
//   that the joint at that end alone forces on shaft k:
//   driving end, joint k: shaft k − 1 turning uniformly at ω1;
//   driven end, joint k + 1: shaft k + 1 turning uniformly at ω1 (the shaft seen from the axle);
// - fluctuation: (ωmax − ωmin) / ω1 of the output shaft over a turn (defined for n = 0 too);
// - equivalent angle: the single joint of that fluctuation F, whose output fluctuates by
//   tan β·sin β = sin²β / cos β. So c = cos β solves c² + F·c − 1 = 0, c = 2 / (√(F² + 4) + F), and
//   sin²β = 1 − c² = F·c: β = atan2(√(F·c), c), to rounding however small F is. (An arc cosine of c, a
//   number within F/2 of 1, keeps only the digits of 1 − c that survive rounding: 4e-5 wrong at
//   F = 1e-12, per cents at 1e-15, 0 below about 1e-16; nearly uniform lines give such F.)
// Peaks are found between the samples: a scan of 96 points over the half turn (every joint repeats
// itself each half turn), then a golden-section search around the best point of the scan. The samples
// (`steps` of them a turn) only draw the turn and change no figure; they are bounded by
// kDrivelineMaxSteps, one every hundredth of a degree: finer than any chart or table shows (the window
// takes 360), about 4.6 MB of samples, where a count from a bad caller (INT_MAX) would ask for some
// 275 GB.
//
// Optimal phases: the phases of all intermediate shafts together that minimise the output fluctuation.
// A grid over all phases (each repeats every 180°: 36 steps for one phase, 24 for two, 12 for three),
// then a local search from each of the best three local minima of the grid (golden section for one
// phase; for more, Nelder–Mead, restarted from its end with a smaller simplex until a restart gains
// nothing), the best result kept: a later start replaces an earlier (better on the grid) one only when
// it is better by more than 1e-12. If all yokes in phase do as well (within 1e-12), all phases are 0.
// Phases are given in (−90°, 90°].
// What the search can reach is known in closed form: a cross joint maps the tangent of its driving arm's
// angle (from the bending plane) to the driven arm's tangent divided by cos β, a Möbius map of the arm's
// direction, i.e. a translation of the hyperbolic plane by ℓ = ln(1/cos β), and a yoke phase is a
// rotation. The output runs exactly uniformly when the joints' translations close a polygon, i.e. when no
// ℓk exceeds the sum of the others (with three joints at one of two mirror phasings, with four along a
// whole family, e.g. two Z pairs whatever the phase between them: one member is returned, the same for
// the same input); otherwise the least fluctuation is 2·sinh(ℓmax − Σ other ℓ), that of a single joint
// with cos βe = cos βmax / Π other cos βk. Maps of this kind compose to one of their kind: whatever the
// joints and phases, the output turns exactly as behind a single joint of the equivalent angle (one
// fastest and one slowest instant per half turn, its torsional figure that joint's).
//
// Planar figures beside them, the small-angle approximation driveline makers use, β in radians. Each
// joint adds to the output speed ratio a second harmonic of amplitude βk²/2; as a phasor it is
// βk²·e^(2iχk), χk being the angle of joint k's driving arm from its bending plane: χ1 = θ and
// χk = χ1 + (k − 1)·90° + Φk − (plane1 − planek), Φk = phase1 + … + phase(k − 1). So
//   βeff² = |Σ (−1)^(k−1) · βk² · e^(2i(Φk − (plane1 − planek)))|,
// at the given phases. When every yoke pair is phased to the bending planes (phase k = plane k −
// plane k+1, the planar phase; in phase for a line in one plane) the signs simply alternate:
//   βE² = |β1² − β2² + β3² − β4²|,
// the industry formula; a yoke turned by 90° flips the signs of all joints behind it. Torsional ≈
// ω1²·βeff², fluctuation ≈ βeff², each joint's share ω1²·βk² (the planar inertia at the shaft ends).
// The planar figures fall short of the exact ones by a share of about Σβk²/6 for a single joint's
// figures (0.5 % at 10°). For joints in one plane with in-phase yokes the exact fluctuation is
// 2·sinh|ℓ1 − ℓ2 + ℓ3 − ℓ4| (the translations lie on one line), so βE² falls short of it by a share of
// |β1⁴ − β2⁴ + β3⁴ − β4⁴| / (6·βE²) (0.1 % to 1.1 % for lines of 3° to 10°).

#include <array>
#include <string>
#include <vector>

#include "driveline.h"

constexpr int kDrivelineMinJoints = 2;
constexpr int kDrivelineMaxJoints = 4;
constexpr int kDrivelineMaxShafts = kDrivelineMaxJoints + 1;
constexpr int kDrivelineMinSteps = 4;     // samples a turn: the quarter turns
constexpr int kDrivelineMaxSteps = 36000; // one a hundredth of a degree (see above)

/// A joint's components, degrees, |·| < 90, in the frame of the shaft before it (see above).
struct DrivelineJointAngles {
    double BvDeg = 0; // side view
    double BhDeg = 0; // top view
};

/// A shaft against the vehicle frame, degrees, |·| < 90.
struct DrivelineShaftAngles {
    double slopeDeg = 0; // side view, + = rising in the direction of power flow
    double planDeg = 0;  // top view, + = the far end towards +Y (left)
};

struct DrivelineNInput {
    DrivelineShaftAngles inputShaft;          // the input shaft in the vehicle frame
    std::vector<DrivelineJointAngles> joints; // 2 to 4, in the direction of power flow
    std::vector<double> phaseDeg;             // one per intermediate shaft (joints − 1), 0 = in phase
    double nPerMin = 0;                       // input shaft speed, min-1
    int steps = 720; // samples over the turn (steps + 1 samples, 0° and 360° both), 4 to kDrivelineMaxSteps
    // false: the optimal phases are not searched (optimalFluctuation, optimalEquivalentAngleDeg and each
    // optimalPhaseDeg stay 0), for a caller that analyses one line at many positions (the search is most
    // of an analysis's time)
    bool optimalPhases = true;
};

/// One instant of the turn; index s is shaft s (0 = input, joints = output), entries past the output 0.
/// Angles in degrees, continuous over the turn; speeds rad/s; accelerations rad/s².
struct DrivelineNSample {
    double inputDeg = 0;
    std::array<double, kDrivelineMaxShafts> angleDeg{}, w{}, e{};
};

struct DrivelineJointFigures {
    double betaDeg = 0;          // true working angle
    double planeDeg = 0;         // bending-plane orientation about the shaft before it, [0, 180)
    double planarExcitation = 0; // ω1²·β², rad/s²
};

/// One intermediate shaft (shaft k, between joints k and k + 1).
struct DrivelineIntermediateFigures {
    double inertiaDriving = 0;       // exact, joint k's share, rad/s²
    double inertiaDriven = 0;        // exact, joint k + 1's share, rad/s²
    double planarInertiaDriving = 0; // ω1²·βk²
    double planarInertiaDriven = 0;  // ω1²·βk+1²
    double optimalPhaseDeg = 0;      // this shaft's share of the optimal phases, (−90, 90]
    double planarPhaseDeg = 0; // plane k − plane k+1, (−90, 90]: the phase the industry formula takes
};

struct DrivelineNResult {
    bool ok = true;
    std::string error; // why there is no result (a bad count, an angle of 90° or more, NaN, too few or
                       // too many steps)

    std::vector<DrivelineVector> axes; // unit vectors in the vehicle frame, one per shaft, input first
    std::vector<DrivelineJointFigures> joints;
    std::vector<DrivelineIntermediateFigures> intermediates;
    double w1 = 0; // rad/s

    std::vector<DrivelineNSample> samples;

    // exact, over the whole turn (peaks found between the samples too)
    double torsional = 0;                 // rad/s²
    double fluctuation = 0;               // (ωmax − ωmin) / ω1 of the output shaft
    double wOutMax = 0, wOutMin = 0;      // rad/s
    double equivalentAngleDeg = 0;        // the single joint with this fluctuation (tan β·sin β)
    double optimalFluctuation = 0;        // at the optimal phases
    double optimalEquivalentAngleDeg = 0; // the same at the optimal phases

    // planar approximation
    double planarBetaEDeg = 0;   // sqrt|β1² − β2² + β3² − β4²|, the yokes phased to the planes
    double planarBetaEffDeg = 0; // at the given phases
    double planarOptimalFluctuation =
        0; // βE² in rad², the planar fluctuation with the yokes phased to the planes (no optimum)
    double planarTorsional = 0;   // ω1²·βeff²
    double planarFluctuation = 0; // βeff²
};

/// The whole analysis: axes, angles, samples of every shaft, exact and planar figures, the optimal phases.
/// Fails (ok false, no samples) when there are not 2 to 4 joints, the phases are not one per intermediate
/// shaft, an angle is not within (−90°, 90°), a value is not finite or steps is not within
/// kDrivelineMinSteps … kDrivelineMaxSteps.
DrivelineNResult CalcDrivelineN(const DrivelineNInput& in);

/// The working angle, degrees, of the single cross joint whose output fluctuation (ωmax − ωmin) / ω1 is
/// `fluctuation` (tan β·sin β = fluctuation, see above): 0 for 0, 90 for +∞, NaN for a negative value or
/// NaN.
double DrivelineEquivalentAngleDeg(double fluctuation);

/// The exact figures against the limits: within means at most the limit (NaN is never within).
struct DrivelineEndVerdicts {
    bool drivingOk = true;
    bool drivenOk = true;
};
struct DrivelineNVerdicts {
    bool torsionalOk = true;
    std::vector<DrivelineEndVerdicts> intermediates; // one per intermediate shaft
};
DrivelineNVerdicts JudgeDrivelineN(const DrivelineNResult& r, const DrivelineLimits& limits);

/// Output speed fluctuation (ωmax − ωmin) / ω1 for the angles of `in` at the phases phasesDeg (one per
/// intermediate shaft; in.phaseDeg, in.nPerMin and in.steps are not read); NaN when the input is not valid.
double DrivelineNFluctuation(const DrivelineNInput& in, const std::vector<double>& phasesDeg);

/// The shafts' angles (input first, joints + 1 of them) of the line whose input shaft lies at
/// `inputShaft` and whose joints have the components `joints`. Fails (ok false, no shafts) on a bad count
/// or angle, or when a shaft would not run forwards (its far end not ahead of its near end in X).
struct DrivelineShaftLayout {
    bool ok = true;
    std::string error;
    std::vector<DrivelineShaftAngles> shafts;
};
DrivelineShaftLayout DrivelineShaftsFromJoints(const DrivelineShaftAngles& inputShaft,
                                               const std::vector<DrivelineJointAngles>& joints);

/// The joint components of the line whose shafts (3 to 5, input first) lie at `shafts`, and its input
/// shaft. Fails (ok false) on a bad count or angle, or when a joint would bend by 90° or more.
struct DrivelineJointLayout {
    bool ok = true;
    std::string error;
    DrivelineShaftAngles inputShaft;
    std::vector<DrivelineJointAngles> joints;
};
DrivelineJointLayout DrivelineJointsFromShafts(const std::vector<DrivelineShaftAngles>& shafts);
