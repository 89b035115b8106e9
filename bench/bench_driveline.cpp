// Time of one whole drive line analysis: the samples over the turn, the exact peaks and the optimal
// phase search, for a compound-angle layout of two joints (the analysis tab's) and of four joints (three
// intermediate shafts, three phases searched together). Run by hand:
// <build>/bin/bench_driveline [repetitions]
// Prints the minimum and the median of the repetitions, in milliseconds, beside the targets, and the
// four-joint line's figures.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "driveline.h"
#include "drivelinen.h"
#include "timing.h"

int main(int argc, char* argv[])
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    DrivelineInput two;
    two.B1vDeg = 4;
    two.B1hDeg = 2;
    two.B2vDeg = 2;
    two.B2hDeg = 4;
    two.nPerMin = 3000;
    two.phaseDeg = 0;
    two.steps = 360;
    double sink = 0;
    const Timing t2 = timed(repetitions, [&] { sink += CalcDriveline(two).optimalPhaseDeg; });
    std::printf("two joints, whole analysis (360 samples, peaks, optimal phase): min %.2f ms, median %.2f ms "
                "(target under 20 ms; %d runs; optimum %.3f°)\n",
                t2.min, t2.median, repetitions, sink / repetitions);

    // A long truck line measured in the vehicle: gearbox output, three intermediate shafts on centre
    // bearings, axle input; slope and plan angle of each shaft, degrees.
    const std::vector<DrivelineShaftAngles> shafts{
        {-3.0, 0.0}, {1.5, 2.0}, {-1.0, -1.5}, {3.5, 1.0}, {-2.0, 0.5}};
    const DrivelineJointLayout layout = DrivelineJointsFromShafts(shafts);
    if (!layout.ok) {
        std::printf("%s\n", layout.error.c_str());
        return 1;
    }
    DrivelineNInput four;
    four.inputShaft = layout.inputShaft;
    four.joints = layout.joints;
    four.phaseDeg = {0, 0, 0};
    four.nPerMin = 3000;
    four.steps = 360;
    DrivelineNResult r;
    const Timing t4 = timed(repetitions, [&] { r = CalcDrivelineN(four); });
    std::printf("four joints, whole analysis (360 samples, peaks, three phases optimised): min %.2f ms, "
                "median %.2f ms (target under 50 ms; %d runs)\n",
                t4.min, t4.median, repetitions);
    if (!r.ok) {
        std::printf("%s\n", r.error.c_str());
        return 1;
    }
    for (std::size_t k = 0; k < r.joints.size(); ++k)
        std::printf("  joint %zu: Bv %.4f°, Bh %.4f°, true angle %.4f°, plane %.2f°\n", k + 1,
                    four.joints[k].BvDeg, four.joints[k].BhDeg, r.joints[k].betaDeg, r.joints[k].planeDeg);
    std::printf("  in phase: fluctuation %.6g, torsional %.1f rad/s², planar βE %.4f°, βeff %.4f°\n",
                r.fluctuation, r.torsional, r.planarBetaEDeg, r.planarBetaEffDeg);
    const DrivelineNVerdicts v = JudgeDrivelineN(r, DrivelineLimits{});
    std::printf("  torsional against %.0f rad/s²: %s; inertia against %.0f rad/s² at each shaft end below\n",
                DrivelineLimits{}.torsional, v.torsionalOk ? "within" : "above", DrivelineLimits{}.inertia);
    for (std::size_t k = 0; k < r.intermediates.size(); ++k) {
        const DrivelineIntermediateFigures& s = r.intermediates[k];
        std::printf(
            "  shaft %zu: inertia %.1f / %.1f rad/s² (planar %.1f / %.1f; %s / %s), optimal phase %.4f°\n",
            k + 1, s.inertiaDriving, s.inertiaDriven, s.planarInertiaDriving, s.planarInertiaDriven,
            v.intermediates[k].drivingOk ? "within" : "above",
            v.intermediates[k].drivenOk ? "within" : "above", s.optimalPhaseDeg);
    }
    std::printf("  optimal phases leave fluctuation %.6g (equivalent angle %.4f°)\n", r.optimalFluctuation,
                r.optimalEquivalentAngleDeg);
    return 0;
}
