#pragma once
// Spatial angles of the two universal joints and the checks made on them.

#include <string>

/// Angles shared by the angles calculation, the 3D model and the rotation (degrees; nLine in min-1).
struct AnglesCalcState {
    double nLine = 0;
    double B1v = 0, B2v = 0, B1h = 0, B2h = 0, Bres1 = 0, Bres2 = 0;
};

struct JointAnglesInput {
    int scheme = 0;                    // 0: spatial angles entered; 1: computed from the measured geometry
    double beta1Deg = 0;              // scheme 0: joint 1 (end A)
    double beta2Deg = 0;              // scheme 0: joint 2 (end G)
    double betvDeg = 0;                // scheme 1: shaft inclination in the vertical plane
    double altsADeg = 0, altsGDeg = 0; // units' angles in the vertical plane
    double altoADeg = 0, altoGDeg = 0; // units' angles in the horizontal plane
    double ltopMax = 0, ltopMin = 0;   // transverse distances of ends A and G from a base line
    double lcard = 0;                  // length across which ltopMax/ltopMin are taken (same unit)
    double lsMm = 0;                   // shaft length between the joints, mm (checked only)
};

struct JointAnglesResult {
    bool ok = true;
    std::string error;          // "Lcard =0" when scheme 1 has a zero Lcard
    bool hasComponents = false; // scheme 1: the six component/resultant values below are set
    bool hasVertical = false;   // scheme 1: B1v and B2v are set (also when the Lcard check fails)
    double B1v = 0, B2v = 0, B1h = 0, B2h = 0, Bres1 = 0, Bres2 = 0;
    double beta1Deg = 0, beta2Deg = 0; // entered values (scheme 0) or Bres1/Bres2 (scheme 1)
    double betaE = 0;                   // sqrt(|Betta1² − Betta2²|), degrees
    bool betaEOk = true;                // BettaE ≤ 3
    bool lengthBelow = false;            // Ls < 460 mm
    bool lengthAbove = false;            // Ls > 1450 mm
    bool minAngleOk = true;              // Betta1 ≥ 1°
};

/// Scheme 1's measured geometry: the component and resultant angles of both joints (the checks'
/// fields stay at their defaults). Fails only with lcard exactly 0; B1v and B2v are then already
/// computed (hasVertical) and nothing else is. In scheme 0 there is nothing to measure: ok, no values.
JointAnglesResult CalcMeasuredAngles(const JointAnglesInput& in);

/// The checks of the two joint angles as entered (beta1Deg, beta2Deg) and of the shaft's length:
/// the angle-difference coefficient, the length range and joint 1's minimum angle. Only the angles
/// and the checks' fields are set.
JointAnglesResult CalcAngleChecks(const JointAnglesInput& in);

/// Joint angles for scheme 0 or 1: the measured geometry (scheme 1), then the checks of the joint
/// angles it gives (scheme 1) or that were entered (scheme 0). Fails as CalcMeasuredAngles does.
JointAnglesResult CalcJointAngles(const JointAnglesInput& in);
