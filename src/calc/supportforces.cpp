#include "supportforces.h"

#include <cmath>
#include <numbers>

SupportForcesResult CalcSupportForces(const SupportForcesInput& in)
{
    constexpr double kDegToRad = std::numbers::pi / 180;
    const double b1 = in.beta1Deg * kDegToRad;
    const double b2 = in.beta2Deg * kDegToRad;
    const double c1 = std::cos(b1);
    const double t1 = std::tan(b1);
    const double t2 = std::tan(b2);
    const double s2 = std::sin(b2);
    const double c2 = std::cos(b2);
    const double M1 = in.M1;

    SupportForcesResult r;
    // The driven torque peaks when the driving yoke lies in the plane of the joint angle.
    r.M2max = M1 / c1;
    // Axial force needed to slide the spline under that torque.
    r.Fa = 2 / in.splineDiameterM * r.M2max * in.MU;

    // Z-Z: the joint angles work against each other, so the reactions follow their difference.
    r.A1z = c1 * in.bJoint1M / (in.jointsM * in.abM) * M1 * (t1 - t2);
    r.B1z = c1 * (in.abM + in.bJoint1M) / (in.jointsM * in.abM) * M1 * (t1 - t2);
    r.F1z = c1 * in.joint2EM / (in.jointsM * in.efM) * M1 * (t1 - t2);
    r.E1z = c1 * (in.joint2EM + in.efM) / (in.jointsM * in.efM) * M1 * (t1 - t2);
    r.A2B2z = t1 / in.abM * M1;
    r.F2E2z = s2 / (c2 * in.efM) * M1;

    // W-W: the angles add up.
    r.A1w = c1 * in.bJoint1M / (in.jointsM * in.abM) * M1 * (t1 + t2);
    r.B1w = c1 * (in.abM + in.bJoint1M) / (in.jointsM * in.abM) * M1 * (t1 + t2);
    r.F1w = c1 * in.joint2EM / (in.jointsM * in.efM) * M1 * (t1 + t2);
    r.E1w = c1 * (in.joint2EM + in.efM) / (in.jointsM * in.efM) * M1 * (t1 + t2);
    // At a driving angle of 90° the bending couple does not depend on the arrangement.
    r.A2B2w = r.A2B2z;
    r.F2E2w = r.F2E2z;
    return r;
}
