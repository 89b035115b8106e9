#pragma once
// The whole drive line behind both cross joints: input shaft, joint 1, intermediate shaft, joint 2,
// output shaft, with the real spatial (compound) joint angles and the phase between the two yokes of
// the intermediate shaft, and the excitation figures a layout is judged by. It is the two-joint case of
// CalcDrivelineN (drivelinen.h, lines of up to four joints) with the input shaft along X.
//
// Geometry. The input shaft lies along X; Y is horizontal, Z vertical. The intermediate shaft's
// direction is (1, tan B1h, tan B1v) normalised: B1v is its angle to the input shaft seen in the side
// view (vertical plane XZ), B1h the angle seen in the top view (horizontal plane XY). Joint 1's true
// working angle is then atan(sqrt(tan²B1v + tan²B1h)), the resultant of the angles calculation.
// The intermediate shaft carries a frame of its own: the input frame turned by the smallest rotation
// that takes X onto the intermediate shaft (about the normal of joint 1's bending plane). B2v and B2h
// are measured in that frame in the same way, but bending back: the output shaft's direction there is
// (1, −tan B2h, −tan B2v) normalised. So
// - joint 2's true working angle is atan(sqrt(tan²B2v + tan²B2h)), the angles calculation's second
//   resultant, exactly;
// - equal components (the Z arrangement, the usual layout, and what the angles calculation's positive
//   components describe) give an output shaft exactly parallel to the input shaft;
// - B2v = −B1v, B2h = −B1h gives the W arrangement (output bent on by twice joint 1's angle).
// A bending plane's orientation is its angle about the shaft from the vertical plane towards the
// horizontal one, atan2(tan Bh, tan Bv), in [0°, 180°) (a plane, not a direction).
//
// Kinematics, exact. A cross joint's driving yoke holds one arm of the cross, perpendicular to the
// driving shaft; the other arm, perpendicular to it and to the driven shaft, lies in the driven yoke.
// With the driving arm p = cos θ·u + sin θ·w (u, w across the driving shaft) and (u', w') across the
// driven shaft, the driven arm's angle is ψ = atan2(p·u', −p·w'), i.e. atan2(A cos θ + B sin θ,
// C cos θ + D sin θ), and its derivatives are analytic: ψ' = (BC − AD) / (x² + y²),
// ψ'' = −2(BC − AD)(x x' + y y') / (x² + y²)². Velocities and accelerations follow by the chain rule
// through both joints; no finite difference, no small-angle or planar step.
// Angle references: at input angle 0 the input yoke's arm lies in joint 1's bending plane (the
// velocity tab's single-joint relation W2/W1 = cos β / (1 − sin²β cos²θ) holds for joint 1 with this θ);
// the intermediate shaft's angle is its joint-1 yoke's, 90° behind the cross arm that yoke holds; the
// output's is counted back by joint 2's arm offset and the phase, so a uniform line reads θ. Phase 0: the
// two yokes of the intermediate shaft lie in one plane (their arms parallel); a positive phase turns the
// joint-2 yoke forward, in the sense of rotation, about the intermediate shaft.
//
// Excitation figures (rad/s², at the input speed ω1 = π n / 30):
// - torsional: the peak |angular acceleration| of the output shaft with the input turning uniformly;
// - inertia, driving end: the peak |acceleration| of the intermediate shaft that joint 1 forces on it
//   with the input turning uniformly (what the intermediate shaft's inertia feeds back into joint 1);
// - inertia, driven end: the peak |acceleration| of the intermediate shaft that joint 2 forces on it
//   with the output turning uniformly at ω1 (joint 2's share, the shaft seen from the axle);
// - fluctuation: (ωmax − ωmin) / ω1 of the output shaft over a turn (defined for n = 0 too);
// - the optimal phase: the phase in (−90°, 90°] that minimises the fluctuation for these angles (a
//   coarse scan by 5° and a golden-section search), with the fluctuation it leaves.
// Planar figures beside them, the small-angle approximation driveline makers use, β in radians:
// βE = sqrt|β1² − β2²|; torsional ≈ ω1²·βE², inertia ≈ ω1²·β1² (driving end) and ω1²·β2² (driven end),
// fluctuation ≈ βE². For the phase the same approximation adds the two joints' second-harmonic
// phasors: βeff² = |β1² − β2²·e^(2i(φ − φ0))| with φ0 = plane1 − plane2 (turning the joint-2 yoke back
// by the angle between the bending planes); at φ = φ0 it is βE², at 90° from it β1² + β2². The planar
// figures fall short of the exact ones by a share of about (β1² + β2²)/6: 0.5 % at 10° and 2.6 % at
// 20° for a single joint's torsional peak, 2.9 % for 20° against 10° in phase.

#include <string>
#include <vector>

struct DrivelineInput {
    double B1vDeg = 0, B1hDeg = 0; // joint 1: side-view and top-view angles, degrees, |·| < 90
    double B2vDeg = 0, B2hDeg = 0; // joint 2, in the intermediate shaft's frame, bending back
    double nPerMin = 0;            // input shaft speed, min-1
    double phaseDeg = 0;           // between the intermediate shaft's two yokes, 0 = in phase
    int steps = 720;               // samples over the turn (steps + 1 samples, 0° and 360° both)
};

struct DrivelineVector {
    double x = 0, y = 0, z = 0;
};

/// One instant of the turn. Angles in degrees, continuous over the turn; speeds rad/s; rad/s².
struct DrivelineSample {
    double inputDeg = 0, intermediateDeg = 0, outputDeg = 0;
    double w1 = 0, w2 = 0, w3 = 0; // input, intermediate, output shaft
    double e2 = 0, e3 = 0;         // intermediate, output shaft
};

struct DrivelineResult {
    bool ok = true;
    std::string error; // why there is no result (an angle of 90° or more, a bad step count, NaN)

    DrivelineVector inputAxis, intermediateAxis, outputAxis; // unit vectors
    double beta1Deg = 0, beta2Deg = 0;                       // true working angles
    double plane1Deg = 0, plane2Deg = 0;                     // bending-plane orientations, [0, 180)
    double w1 = 0;                                           // rad/s

    std::vector<DrivelineSample> samples;

    // exact, over the whole turn (peaks found between the samples too)
    double torsional = 0;        // rad/s²
    double inertiaDriving = 0;   // rad/s²
    double inertiaDriven = 0;    // rad/s²
    double fluctuation = 0;      // (ωmax − ωmin) / ω1 of the output shaft
    double w3Max = 0, w3Min = 0; // rad/s
    // The angle of a single joint with the same fluctuation (tan β·sin β = fluctuation), degrees.
    double equivalentAngleDeg = 0;
    double optimalPhaseDeg = 0; // (−90, 90]
    double optimalFluctuation = 0;
    double optimalEquivalentAngleDeg = 0; // the same at the optimal phase

    // planar approximation
    double planarBetaEDeg = 0;       // sqrt|β1² − β2²|
    double planarBetaEffDeg = 0;     // at the given phase
    double planarTorsional = 0;      // ω1²·βeff² (ω1²·βE² in phase with the planes)
    double planarInertiaDriving = 0; // ω1²·β1²
    double planarInertiaDriven = 0;  // ω1²·β2²
    double planarFluctuation = 0;    // βeff²
    double planarPhaseDeg = 0;       // φ0, the angle between the bending planes, (−90, 90]
};

/// Samples over the turn of the analysis tab's run (one a degree: its charts need no more); the
/// command-line calculator runs the same, so its figures are the tab's.
inline constexpr int kDrivelineAnalysisSteps = 360;

/// The whole analysis: axes, angles, samples, exact and planar figures and the optimal phase.
/// Fails (ok false, no samples) when a component is not within (−90°, 90°), a value is not finite or
/// steps is not within kDrivelineMinSteps … kDrivelineMaxSteps (drivelinen.h).
DrivelineResult CalcDriveline(const DrivelineInput& in);

/// Excitation limits, rad/s² (the usual figures: torsional 300, inertia 1000).
struct DrivelineLimits {
    double torsional = 300;
    double inertia = 1000;
};

/// The exact figures against the limits: within means at most the limit.
struct DrivelineVerdicts {
    bool torsionalOk = true;
    bool inertiaDrivingOk = true;
    bool inertiaDrivenOk = true;
};
DrivelineVerdicts JudgeDriveline(const DrivelineResult& r, const DrivelineLimits& limits);

/// Output speed fluctuation (ωmax − ωmin) / ω1 for the angles of `in` at phaseDeg (in.phaseDeg,
/// in.nPerMin and in.steps are not read); NaN when the input is not valid.
double DrivelineFluctuation(const DrivelineInput& in, double phaseDeg);
