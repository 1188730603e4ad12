#pragma once
// The one source of time for the whole program: monotonic time since start,
// the wall clock and the local calendar. Real in the program, stepped in
// tests so that timers, frames and tweens run deterministically.
#include <cstdint>
#include <string>

namespace rt {

struct local_date {
    int year = 1970;
    int month = 0;        // 0..11, as the game's calendar code expects
    int day = 1;          // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;      // 0 = Sunday
    int utc_offset_minutes = 0;
};

class clock {
public:
    enum class mode { real, stepped };

    explicit clock(mode in_mode = mode::real);

    mode kind() const { return mode_; }
    bool is_stepped() const { return mode_ == mode::stepped; }

    // Milliseconds since the clock started, fractional.
    double now_ms() const;
    // Whole milliseconds since the clock started (the runtime's ms timer).
    std::int64_t timer_ms() const;
    // Milliseconds since 1970-01-01 UTC.
    double wall_ms() const;

    // Stepped clocks only: move time forward (wall time moves with it).
    void advance(double in_ms);
    // Stepped clocks only: set the wall clock (ms since 1970).
    void set_wall_ms(double in_ms);

private:
    mode mode_;
    double start_real_ms_ = 0;     // real: steady clock at start
    double stepped_ms_ = 0;        // stepped: time since start
    double wall_base_ms_ = 0;      // stepped: wall time at start
};

// Local calendar conversions (the process's time zone, TZ respected).
local_date to_local(double in_wall_ms);
// Local fields to wall ms; out-of-range fields roll over (day 32 = next month).
double from_local(int in_year, int in_month, int in_day, int in_hour = 0, int in_minute = 0,
                  int in_second = 0, int in_millisecond = 0);
// The next local midnight strictly after the given moment.
double next_local_midnight(double in_wall_ms);
// "Www Mmm d hh:mm:ss GMT+hhmm yyyy", e.g. "Sat Dec 26 09:05:01 GMT+0900 2026".
std::string standard_date_text(double in_wall_ms);

}  // namespace rt
