#pragma once
// Durations in seconds split and written for display, two-digit numbers,
// and comparisons of calendar dates read in the device's local time.
#include <optional>
#include <string>

#include "logic/util/time_data.h"
#include "runtime/core/clock.h"

namespace logic::util {

class util_time {
public:
    static constexpr double SEC = 1;
    static constexpr double MIN = 60;
    static constexpr double HOUR = 3600;
    static constexpr double DAY = 86400;

    // None below one second (and for a duration that is not finite).
    static std::optional<time_data> time_to_str(double in_seconds);
    // At least two digits ("07", "05.5", "10"); "" for a negative number.
    static std::string num_to_str(double in_number);
    // The duration in its largest units with their short words; "" for a
    // negative duration.
    static std::string time_to_str_brief(double in_seconds);
    static std::string time_to_str_brief_day_hour(double in_seconds, bool in_pad);
    static std::string time_to_str_brief_hour_min(double in_seconds);
    static std::string time_to_str_brief_min_sec(double in_seconds);

    // True when a's calendar day is before b's; false when either is absent.
    static bool is_prev_date(const rt::local_date* in_a, const rt::local_date* in_b);
    // "yyyymmdd"; "" for an absent date.
    static std::string convert_to_str(const rt::local_date* in_date);
    // Calendar days from one day to the other, both counted (the same day
    // gives 1, a second date before the first 0); -1 when either is absent.
    static int calc_interval(const rt::local_date* in_from, const rt::local_date* in_to);
};

}  // namespace logic::util
