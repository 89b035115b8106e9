// The two-joint line is the general line of drivelinen.cpp with the input shaft along X.
#include "driveline.h"

#include "drivelinen.h"

namespace {

DrivelineNInput general(const DrivelineInput& in)
{
    DrivelineNInput n;
    n.joints = {{in.B1vDeg, in.B1hDeg}, {in.B2vDeg, in.B2hDeg}};
    n.phaseDeg = {in.phaseDeg};
    n.nPerMin = in.nPerMin;
    n.steps = in.steps;
    return n;
}

} // namespace

DrivelineVerdicts JudgeDriveline(const DrivelineResult& r, const DrivelineLimits& limits)
{
    DrivelineVerdicts v;
    v.torsionalOk = r.torsional <= limits.torsional;
    v.inertiaDrivingOk = r.inertiaDriving <= limits.inertia;
    v.inertiaDrivenOk = r.inertiaDriven <= limits.inertia;
    return v;
}

double DrivelineFluctuation(const DrivelineInput& in, double phaseDeg)
{
    return DrivelineNFluctuation(general(in), {phaseDeg});
}

DrivelineResult CalcDriveline(const DrivelineInput& in)
{
    const DrivelineNResult n = CalcDrivelineN(general(in));
    DrivelineResult r;
    r.ok = n.ok;
    r.error = n.error;
    if (!n.ok)
        return r;
    r.inputAxis = n.axes[0];
    r.intermediateAxis = n.axes[1];
    r.outputAxis = n.axes[2];
    r.beta1Deg = n.joints[0].betaDeg;
    r.beta2Deg = n.joints[1].betaDeg;
    r.plane1Deg = n.joints[0].planeDeg;
    r.plane2Deg = n.joints[1].planeDeg;
    r.w1 = n.w1;
    r.samples.reserve(n.samples.size());
    for (const DrivelineNSample& s : n.samples)
        r.samples.push_back(
            {s.inputDeg, s.angleDeg[1], s.angleDeg[2], s.w[0], s.w[1], s.w[2], s.e[1], s.e[2]});

    const DrivelineIntermediateFigures& m = n.intermediates[0];
    r.torsional = n.torsional;
    r.inertiaDriving = m.inertiaDriving;
    r.inertiaDriven = m.inertiaDriven;
    r.fluctuation = n.fluctuation;
    r.w3Max = n.wOutMax;
    r.w3Min = n.wOutMin;
    r.equivalentAngleDeg = n.equivalentAngleDeg;
    r.optimalPhaseDeg = m.optimalPhaseDeg;
    r.optimalFluctuation = n.optimalFluctuation;
    r.optimalEquivalentAngleDeg = n.optimalEquivalentAngleDeg;

    r.planarBetaEDeg = n.planarBetaEDeg;
    r.planarBetaEffDeg = n.planarBetaEffDeg;
    r.planarTorsional = n.planarTorsional;
    r.planarInertiaDriving = m.planarInertiaDriving;
    r.planarInertiaDriven = m.planarInertiaDriven;
    r.planarFluctuation = n.planarFluctuation;
    r.planarPhaseDeg = m.planarPhaseDeg;
    return r;
}
