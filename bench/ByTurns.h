#pragma once
// How every benchmark compares its two sides, so that its verdict holds on a busy machine: the raw
// side (A) and ours (B) run by turns, A B then B A, so that a slower moment of the machine falls
// on both; a sample is the CPU time that one run of a side spent (a side times only its own
// work, its set-up left out), and the figure is the median of the ratios B/A of the pairs,
// printed with their range beside its goal. Five pairs at the least, so that one slow moment
// moves neither the median nor the verdict.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// CPU time of the whole process (every thread), in seconds.
inline double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The CPU seconds that `work` spends.
template <typename Work>
double CpuTime(Work&& work)
{
    const double start = CpuSeconds();
    work();
    return CpuSeconds() - start;
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

constexpr int kMinPairs = 5;

// The ratios of the pairs: their median and their range.
struct Ratios {
    double median = 0, low = 0, high = 0;
    int pairs = 0;
};

inline Ratios Summary(const std::vector<double>& ratios)
{
    if (ratios.empty()) return {};
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    return {Median(ratios), *low, *high, static_cast<int>(ratios.size())};
}

// Whether the side A runs first in pair `p`: A B, then B A, and so on.
inline bool AFirst(int p)
{
    return p % 2 == 0;
}

// "1.23x (1.10-1.31 over 9 pairs)".
inline std::string Text(const Ratios& r)
{
    char text[96];
    std::snprintf(text, sizeof text, "%.2fx (%.2f-%.2f over %d pairs)", r.median, r.low, r.high, r.pairs);
    return text;
}

// One run of a side: the CPU seconds of the part that is compared.
using Side = std::function<double()>;

struct Comparison {
    double raw;    // median CPU seconds of a raw run
    double ours;   // median CPU seconds of one of ours
    Ratios ratio;  // of the pairs' ratios ours / raw
    double goal;
    bool Met() const { return ratio.median <= goal; }
};

// `pairs` pairs by turns (at least kMinPairs), after one warming run of each side.
inline Comparison ByTurns(int pairs, const Side& raw, const Side& ours, double goal)
{
    raw();
    ours();
    std::vector<double> ratios, raws, ourSamples;
    for (int p = 0; p < std::max(pairs, kMinPairs); ++p) {
        double a = 0, b = 0;
        if (AFirst(p)) {
            a = raw();
            b = ours();
        } else {
            b = ours();
            a = raw();
        }
        raws.push_back(a);
        ourSamples.push_back(b);
        ratios.push_back(b / a);
    }
    return {Median(raws), Median(ourSamples), Summary(ratios), goal};
}

inline const char* Verdict(bool met)
{
    return met ? "met" : "NOT MET";
}

// "what: ours 1.23 ms, raw 0.45 ms, ratio 2.73x (2.61-2.90 over 9 pairs) (goal <= 3x) met", each
// run's time divided by `per`.
inline void Print(const char* what, const Comparison& c, double per = 1)
{
    std::printf("%-60s ours %9.3f ms  raw %9.3f ms  ratio %s  (goal <= %.2fx) %s\n", what, c.ours / per * 1e3,
                c.raw / per * 1e3, Text(c.ratio).c_str(), c.goal, Verdict(c.Met()));
}

// The same line for a comparison that sets no goal: one that shows where the time goes.
inline void PrintWithoutGoal(const char* what, const Comparison& c, double per = 1)
{
    std::printf("%-60s ours %9.3f ms  raw %9.3f ms  ratio %s  (no goal)\n", what, c.ours / per * 1e3, c.raw / per * 1e3,
                Text(c.ratio).c_str());
}

}  // namespace bench
