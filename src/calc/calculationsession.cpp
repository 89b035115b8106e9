#include "calculationsession.h"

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
