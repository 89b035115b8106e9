#include "calculationsession.h"

JointAnglesResult RunJointAngles(CalculationSession& s, DataSetValues& values, int scheme)
{
    s.anglesState.nLine = SpeedLine(values.nMaxPerMin);
    s.angles.scheme = scheme;
    JointAnglesResult r;
    r.ok = true;
    if (scheme != 1)
        return r;
    r = CalcMeasuredAngles(MeasuredAnglesInput(values));
    // The vertical components are known before the length check and are kept even if it fails.
    AnglesCalcState& state = s.anglesState;
    state.B1v = r.B1v;
    state.B2v = r.B2v;
    if (!r.ok)
        return r;
    state.B1h = r.B1h;
    state.B2h = r.B2h;
    state.Bres1 = r.Bres1;
    state.Bres2 = r.Bres2;
    s.angles.measured = r;
    // The resultant angles are the joints' angles every later step reads.
    TakeResultantAngles(values, r);
    return r;
}

void RunAngleChecks(CalculationSession& s, const DataSetValues& values)
{
    AnglesRun& angles = s.angles;
    angles.checksInput = AngleChecksInput(values);
    angles.values = values;
    angles.checks = CalcAngleChecks(angles.checksInput);
    angles.done = true;
}

void RunPermissibleAngle(CalculationSession& s, std::vector<TPointInterseption> curve, double beta1Deg)
{
    PermissibleRun& p = s.permissible;
    p.curve = std::move(curve);
    p.result = CalcPermissibleAngle(p.curve, s.anglesState.nLine);
    p.beta1Deg = beta1Deg;
    p.angleOk = PermissibleAngleOk(p.result, p.beta1Deg);
    p.done = true;
}

void RunSupportForces(CalculationSession& s, const DataSetValues& values)
{
    s.forces.result = CalcSupportForces(SupportForcesInputOf(values));
    s.forces.done = true;
}

void RunVelocity(CalculationSession& s, const AngularVelocityInput& input,
                 const AngularVelocityResult& result, const VelocityExtremes& extremes)
{
    s.velocityState = {result.W1, result.Betta1Rad, result.UDivisor};
    VelocityRun& run = s.velocity;
    run.input = input;
    run.result = result;
    run.Wmax = extremes.Wmax;
    run.Wmin = extremes.Wmin;
    run.Emax = extremes.Emax;
    run.Emin = extremes.Emin;
    run.U = NonUniformity(run.Wmax, run.Wmin, result.UDivisor);
    run.fullCycle = FullCycle(run.Emax, run.Emin);
    run.done = true;
}

CalculationSession RunScheme1(DataSetValues values, const std::vector<TPointInterseption>* curve,
                              JointAnglesResult* angles)
{
    CalculationSession s;
    const JointAnglesResult measured = RunJointAngles(s, values, 1);
    if (angles)
        *angles = measured;
    if (!measured.ok)
        return s;
    RunAngleChecks(s, values);
    if (curve)
        RunPermissibleAngle(s, *curve, values.beta1Deg);
    RunSupportForces(s, values);
    AngularVelocityInput input;
    input.beta1Deg = values.beta1Deg;
    input.nPerMin = values.nMaxPerMin;
    const AngularVelocityResult result = CalcAngularVelocity(input);
    // The window reads the extremes back from the rows it wrote; the calculation's are those of the
    // same rounded rows.
    RunVelocity(s, input, result, {result.Wmax, result.Wmin, result.Emax, result.Emin});
    return s;
}

StaleRuns FindStaleRuns(const CalculationSession& session, const DataSetValues& values, int scheme,
                        const AngularVelocityInput& velocity, const CriticalSpeedInput& critical)
{
    StaleRuns stale;
    stale.angles =
        session.angles.done && (scheme != session.angles.scheme || !(values == session.angles.values));
    // The velocity run reads joint 1's angle, the speed and the interval; the divisor of U is its own.
    const AngularVelocityInput& ran = session.velocity.input;
    stale.velocity = session.velocity.done
                     && (velocity.beta1Deg != ran.beta1Deg || velocity.nPerMin != ran.nPerMin
                         || velocity.endAngleDeg != ran.endAngleDeg || velocity.stepDeg != ran.stepDeg);
    stale.critical = session.critical.done && !(critical == session.critical.input);
    // The 3D tab shows joint 1's angles of the angles run (scheme 1: its components too) and turns
    // at the velocity run's speed: an input that leaves joint 1 as it was (the torque, joint 2's
    // unit) does not touch it.
    const JointReadouts& shown = session.readouts;
    bool angleChanged = false;
    if (shown.hasBres1) {
        if (scheme != session.angles.scheme) {
            angleChanged = true;
        } else if (scheme == 1) {
            const JointAnglesResult now = CalcMeasuredAngles(MeasuredAnglesInput(values));
            angleChanged =
                !now.ok || now.Bres1 != shown.Bres1 || now.B1v != shown.B1v || now.B1h != shown.B1h;
        } else {
            angleChanged = values.beta1Deg != shown.Bres1;
        }
    }
    stale.joint = angleChanged || stale.velocity;
    return stale;
}
