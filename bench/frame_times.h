#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

/// The lengths of many frames, in milliseconds, for their median and their worst percentiles.
class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    /// Times one call of `work`.
    template <class F>
    void Time(F&& work) {
        const Clock::time_point start = Clock::now();
        work();
        Add(Clock::now() - start);
    }
    void Add(Clock::duration length) {
        milliseconds_.push_back(std::chrono::duration<double, std::milli>(length).count());
    }

    int count() const { return static_cast<int>(milliseconds_.size()); }
    double total() const {
        double sum = 0;
        for (const double each : milliseconds_) sum += each;
        return sum;
    }
    /// The nearest-rank percentile: at least `percent` of the frames took no longer.
    double Percentile(double percent) {
        if (milliseconds_.empty()) return 0;
        std::sort(milliseconds_.begin(), milliseconds_.end());
        const auto rank = static_cast<std::size_t>(percent / 100 * (count() - 1) + 0.5);
        return milliseconds_[std::min(rank, milliseconds_.size() - 1)];
    }

    /// Puts the median, the given percentile and the slowest frame among the counters, as
    /// `<prefix>median_ms`, `<prefix>p<percent>_ms` and `<prefix>max_ms`.
    void Report(benchmark::State& state, int percent, const std::string& prefix = "") {
        state.counters[prefix + "median_ms"] = Percentile(50);
        state.counters[prefix + "p" + std::to_string(percent) + "_ms"] = Percentile(percent);
        state.counters[prefix + "max_ms"] = Percentile(100);
    }

private:
    std::vector<double> milliseconds_;
};
