// Time of the duty calculations: the drive line over the axle's travel (100 positions, analysed at the
// line's pinion angle and at the optimal one, the pinion angle searched over the travel) and the first
// three bending critical speeds of a three-piece line. Run by hand:
// <build>/bin/bench_duty [repetitions]
// Prints the minimum and the median of the repetitions, in milliseconds, beside the targets, and the
// figures.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bendingcritical.h"
#include "suspensiontravel.h"
#include "timing.h"

int main(int argc, char* argv[])
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    // A three-joint line measured in the vehicle: gearbox output, a shaft on a centre bearing, the slip
    // shaft (1300 mm), the axle's pinion; the arm's pivot 600 mm ahead of the axle's joint, 40 mm above.
    SuspensionTravelInput travel;
    const DrivelineJointLayout layout =
        DrivelineJointsFromShafts({{-2.5, 0}, {1.0, 1.5}, {3.0, -1.0}, {-1.5, 0}});
    if (!layout.ok) {
        std::printf("%s\n", layout.error.c_str());
        return 1;
    }
    travel.line.inputShaft = layout.inputShaft;
    travel.line.joints = layout.joints;
    travel.line.phaseDeg = {0, 0};
    travel.line.nPerMin = 3000;
    travel.lastShaftLengthMm = 1300;
    travel.pivotDxMm = -600;
    travel.pivotDzMm = 40;
    travel.positions = 100;
    SuspensionTravelResult t;
    const Timing tt = timed(repetitions, [&] { t = CalcSuspensionTravel(travel); });
    std::printf("travel sweep, 100 positions, pinion angle optimised: min %.2f ms, median %.2f ms "
                "(target under 100 ms; %d runs)\n",
                tt.min, tt.median, repetitions);
    if (!t.ok) {
        std::printf("%s\n", t.error.c_str());
        return 1;
    }
    std::printf("  worst torsional %.1f rad/s² at the line's pinion angle %.3f°, %.1f rad/s² at %.3f° "
                "(shim %+.3f°); %zu verdict flips\n",
                t.design.worstTorsional, t.designPinionSlopeDeg, t.optimal.worstTorsional,
                t.optimalPinionSlopeDeg, t.pinionShimDeg, t.design.flips.size());

    BendingCriticalInput line;
    BendingTube a, b, c;
    a.lengthMm = 900;
    b.lengthMm = 1100;
    c.lengthMm = 1300;
    for (BendingTube* p : {&a, &b, &c}) {
        p->outerDiameterMm = 90;
        p->wallMm = 3;
        p->frontJointMassKg = p->rearJointMassKg = 2.5;
    }
    BendingCentreBearing bearing;
    bearing.stiffnessNPerMm = 800;
    bearing.massKg = 1.5;
    line.pieces = {a, b, c};
    line.bearings = {bearing, bearing};
    line.operatingSpeedPerMin = 3000;
    BendingCriticalResult r;
    const Timing tb = timed(repetitions, [&] { r = CalcBendingCritical(line); });
    std::printf("three critical speeds of a three-piece line (%d DOFs): min %.2f ms, median %.2f ms "
                "(target under 20 ms; %d runs)\n",
                r.dofs, tb.min, tb.median, repetitions);
    if (!r.ok) {
        std::printf("%s\n", r.error.c_str());
        return 1;
    }
    for (const BendingCriticalMode& m : r.modes)
        std::printf("  %.1f min⁻¹ (%.2f Hz), operating speed %.1f %% of it%s\n", m.nPerMin, m.hz,
                    m.sharePercent, m.nearHalfCritical ? ", near half of it" : "");
    std::printf("  limit %.1f min⁻¹: %s\n", r.limitPerMin, r.withinLimit ? "within" : "above");
    return 0;
}
