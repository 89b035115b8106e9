#pragma once
// Timing a piece of work over repetitions, standard library only (for the calculation benches that do
// without Qt): the fastest run and the median, milliseconds.

#include <algorithm>
#include <chrono>
#include <vector>

struct Timing {
    double min = 0, median = 0;
};

template <class F> Timing timed(int repetitions, F run)
{
    std::vector<double> ms;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}
