// Time of one whole drive line analysis: 360 samples over the turn, the exact peaks and the optimal
// phase search, for a compound-angle layout. Run by hand: <build>/bin/bench_driveline [repetitions]
// Prints the minimum and the median of the repetitions, in milliseconds, beside the target.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "driveline.h"

int main(int argc, char* argv[])
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    DrivelineInput in;
    in.B1vDeg = 4;
    in.B1hDeg = 2;
    in.B2vDeg = 2;
    in.B2hDeg = 4;
    in.nPerMin = 3000;
    in.phaseDeg = 0;
    in.steps = 360;

    std::vector<double> ms;
    double sink = 0;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const DrivelineResult r = CalcDriveline(in);
        const auto end = std::chrono::steady_clock::now();
        sink += r.optimalPhaseDeg;
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("whole analysis (360 samples, peaks, optimal phase): min %.2f ms, median %.2f ms "
                "(target under 20 ms; %d runs; optimum %.3f°)\n",
                ms.front(), ms[ms.size() / 2], repetitions, sink / repetitions);
    return 0;
}
