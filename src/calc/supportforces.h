#pragma once
// Driven torque, spline force and the support reactions of both joints for two arrangements.

struct SupportForcesInput {
    double M1 = 0;              // torque on the shaft, N·m
    double splineDiameterM = 0; // mean spline diameter, m
    double MU = 0;              // friction coefficient of the sliding spline
    double jointsM = 0;         // between the joints' centres, m
    double abM = 0;             // between bearings A and B, m
    double bJoint1M = 0;        // from bearing B to joint 1's centre, m
    double joint2EM = 0;        // from joint 2's centre to bearing E, m
    double efM = 0;             // between bearings E and F, m
    double beta1Deg = 0, beta2Deg = 0;
};

struct SupportForcesResult {
    double M2max = 0; // N·m
    double Fa = 0;    // N
    // "Схема Z-Z": units parallel and offset
    double A1z = 0, B1z = 0, F1z = 0, E1z = 0, A2B2z = 0, F2E2z = 0;
    // "Схема W-W": units inclined towards a level shaft
    double A1w = 0, B1w = 0, F1w = 0, E1w = 0, A2B2w = 0, F2E2w = 0;
};

/// No input is rejected: a zero divisor gives infinite or undefined values in the
/// results that divide by it, and the rest are computed all the same.
SupportForcesResult CalcSupportForces(const SupportForcesInput& in);
