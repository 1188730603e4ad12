#pragma once
// One application frame timed as the loop pays for it: the CPU time of the
// loop's thread (what a busy machine distorts least) and the wall time,
// with the draw calls the frame made; and the figures of many such frames
// (medians, the most, the frames over a limit) printed against targets.
// The frame runs in measured_frame, which callgrind can be told to count
// alone (--collect-atstart=no --toggle-collect='*measured_frame*').
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/app/app.h"

namespace kolu_bench {

struct frame_sample {
    double cpu_us = 0;
    double wall_us = 0;
    int draw_calls = 0;
};

inline double clock_us(clockid_t in_clock) {
    timespec t{};
    clock_gettime(in_clock, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

[[gnu::noinline]] inline void measured_frame(rt::app& io_app) { io_app.frame(); }

inline frame_sample timed_frame(rt::app& io_app) {
    const double wall = clock_us(CLOCK_MONOTONIC), cpu = clock_us(CLOCK_THREAD_CPUTIME_ID);
    measured_frame(io_app);
    frame_sample out;
    out.cpu_us = clock_us(CLOCK_THREAD_CPUTIME_ID) - cpu;
    out.wall_us = clock_us(CLOCK_MONOTONIC) - wall;
    out.draw_calls = io_app.draw_calls();
    return out;
}

class frame_samples {
public:
    void add(const frame_sample& in_sample) { samples_.push_back(in_sample); }
    std::size_t size() const { return samples_.size(); }
    bool empty() const { return samples_.empty(); }

    double median_cpu_us() const { return median(&frame_sample::cpu_us); }
    double median_wall_us() const { return median(&frame_sample::wall_us); }
    double most_cpu_us() const { return most(&frame_sample::cpu_us); }
    double most_wall_us() const { return most(&frame_sample::wall_us); }
    double median_calls() const { return median(&frame_sample::draw_calls); }
    double most_calls() const { return most(&frame_sample::draw_calls); }
    std::size_t cpu_over(double in_us) const {
        return static_cast<std::size_t>(
            std::count_if(samples_.begin(), samples_.end(), [&](const frame_sample& s) { return s.cpu_us > in_us; }));
    }

    // "label: N frames, CPU median … (target …), draw calls median …, most …"
    // with MISSED after each figure over its target (a target of 0 judges nothing).
    void print(const char* in_label, double in_cpu_target_us, double in_calls_target) const {
        const auto judged = [](double in_value, double in_target) {
            return in_target <= 0 ? "" : (in_value <= in_target ? " ok" : " MISSED");
        };
        std::printf("%s: %zu frames; CPU median %.1f us (target <= %.0f)%s, most %.1f us; wall median %.1f us, "
                    "most %.1f us; draw calls median %.0f, most %.0f (target <= %.0f)%s\n",
                    in_label, size(), median_cpu_us(), in_cpu_target_us, judged(median_cpu_us(), in_cpu_target_us),
                    most_cpu_us(), median_wall_us(), most_wall_us(), median_calls(), most_calls(), in_calls_target,
                    judged(most_calls(), in_calls_target));
    }

private:
    template <class T>
    double median(T frame_sample::*in_field) const {
        if (samples_.empty()) return -1;
        std::vector<double> values;
        for (const frame_sample& s : samples_) values.push_back(static_cast<double>(s.*in_field));
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    }
    template <class T>
    double most(T frame_sample::*in_field) const {
        double out = -1;
        for (const frame_sample& s : samples_) out = std::max(out, static_cast<double>(s.*in_field));
        return out;
    }

    std::vector<frame_sample> samples_;
};

}  // namespace kolu_bench
