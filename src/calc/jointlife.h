#pragma once
// The life of a drive line's cross joints over a duty cycle: each joint's needle bearings against the
// rating the user gives (the joint maker's catalogue figure), the load points combined by Miner's rule.
//
// Rating: the joint lasts Lref hours (B10: nine joints in ten reach it) at torque Tref, speed nref and
// working angle βref. At a load point of torque T, speed n and angle β the same joint lasts
//   L = Lref · (nref·βref) / (n·β) · (Tref / T)^(10/3),
// the needles' load-life exponent 10/3, and their sliding distance proportional to n·β. Below a minimum
// angle (minAngleDeg, 0.5° by default) β is held at that minimum: a joint that does not swing at all
// brinells its races instead, and its life does not grow without end. The sign of T and of n does not
// matter (drive and overrun, forward and reverse alike: |T|, |n|). T = 0 or n = 0 gives an infinite life
// at that point (it consumes nothing); so does a duty cycle of such points only (+∞, worstPoint −1).
//
// The torque on each joint: the driving torque times the line's ratio up to it (torqueRatio, 1 by
// default: a ratio between the joints, e.g. a transfer box, scales it). It is the mean torque; the cross
// joint's driven side turns unevenly, and with its driving side turning uniformly its torque peaks at
// T / cos β (power passes the joint unchanged, ω2/ω1 falls to cos β), reported beside the mean for each
// point and for the duty cycle (the life takes the mean: the exponent's rating is for mean torque). Over
// the duty cycle each joint also has its time-weighted mean torque, Σ shareᵢ·|Tᵢ|·ratio with the shares
// normalised as below (a point standing still carries its torque all the same).
//
// Duty cycle: load points with their shares of time. Shares must not be negative and not all zero; they
// are normalised by their sum (a table in per cent, or in hours, reads as well as one in fractions;
// shareSum says what they added up to, so a page can point out a table that was meant to sum to 1 and
// does not). Miner's rule: the damage an hour of the cycle does is Σ shareᵢ / Lᵢ, the joint's life its
// inverse.
//
// The line's life: the shortest joint's (lineLifeHours) — the line needs its first joint replaced then,
// and it is the figure a rating is checked against. Strictly, the B10 of joints in series is less (the
// chance that all of them reach a time is the product of each one's): with Weibull lives of slope e the
// series B10 is (Σ Lj^(−e))^(−1/e); seriesLifeHours gives it with weibullSlope (9/8, the rolling bearing
// standard's slope for roller bearings) for a page that wants it, and it is the shortest joint's life
// when the others are much longer.
//
// Failure: ok false and `error` (UTF-8, the user's language) when the rating's figures are not positive
// and finite, there is no load point, a point has not one angle per joint (at least one joint), a share
// is negative, all shares are 0, a value is not finite, an angle is not within (−90°, 90°), the minimum
// angle is not within (0°, 90°), the ratios are neither empty nor one per joint and positive, or the
// Weibull slope is not positive.

#include <string>
#include <vector>

/// The joint maker's rating: life `lifeHours` (B10) at torque, speed and working angle.
struct JointRating {
    double torqueNm = 0;
    double speedPerMin = 0;
    double angleDeg = 0;
    double lifeHours = 0;
};

/// One line of the duty cycle.
struct DutyPoint {
    double share = 0;                  // of time (any unit: the shares are normalised)
    double torqueNm = 0;               // the driving torque (the gearbox output)
    double speedPerMin = 0;            // the input shaft's speed
    std::vector<double> jointAngleDeg; // each joint's working angle at this point, joint 1 first
};

struct JointLifeInput {
    std::vector<JointRating> ratings; // one for all joints, or one per joint
    std::vector<DutyPoint> points;
    std::vector<double> torqueRatio; // empty (all 1) or one per joint: the joint's torque per driving torque
    double minAngleDeg = 0.5;
    double weibullSlope = 9.0 / 8.0; // for seriesLifeHours only
};

/// A joint at one load point.
struct JointAtPoint {
    double torqueNm = 0;     // mean, |T|·ratio
    double peakTorqueNm = 0; // torqueNm / cos β
    double angleDeg = 0;     // as taken: |β|, at least the minimum
    double lifeHours = 0;    // at this point alone (+∞ at T = 0 or n = 0)
    double damageShare = 0;  // of the joint's damage over the cycle, 0 … 1
};

struct JointLife {
    double lifeHours = 0;    // over the duty cycle (+∞ when no point consumes it)
    int worstPoint = -1;     // the point that consumes most, −1 when none does
    double peakTorqueNm = 0; // the largest over the cycle
    double meanTorqueNm = 0; // time-weighted over the cycle: Σ share·|T|·ratio, the shares normalised
    std::vector<JointAtPoint> points;
};

struct JointLifeResult {
    bool ok = false;
    std::string error;
    double shareSum = 0;           // the shares as entered, added up
    std::vector<JointLife> joints; // joint 1 first
    double lineLifeHours = 0;      // the shortest joint's
    int shortestJoint = -1;        // 0-based; −1 when every life is infinite
    double seriesLifeHours = 0;    // B10 of the joints in series (see above)
};

/// Each joint's life over the duty cycle and the line's. Fails as stated above.
JointLifeResult CalcJointLife(const JointLifeInput& in);
