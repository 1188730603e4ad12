#include "logic/util/util_time.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include "logic/util/number_text.h"
#include "logic/util/text_lookup.h"

namespace logic::util {
namespace {

// Whole units of a non-negative duration; durations beyond the 32-bit range
// stop at its end.
std::int32_t whole(double in_value) {
    constexpr double MAX = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::floor(std::fmin(in_value, MAX)));
}

bool is_duration(double in_seconds) { return std::isfinite(in_seconds) && 0 <= in_seconds; }

std::string word(const char* in_text_id) { return text_lookup::get(in_text_id); }

std::string plain(std::int32_t in_value) { return std::to_string(in_value); }

auto day_of(const rt::local_date& in_date) { return std::tie(in_date.year, in_date.month, in_date.day); }

}  // namespace

std::optional<time_data> util_time::time_to_str(double in_seconds) {
    if (!std::isfinite(in_seconds) || 1 > in_seconds) return std::nullopt;
    return time_data(whole(in_seconds / DAY), whole(std::fmod(in_seconds, DAY) / HOUR),
                     whole(std::fmod(in_seconds, HOUR) / MIN), whole(std::fmod(in_seconds, MIN)));
}

std::string util_time::num_to_str(double in_number) {
    if (!std::isfinite(in_number) || 0 > in_number) return "";
    return 9 < in_number ? number_text(in_number) : "0" + number_text(in_number);
}

std::string util_time::time_to_str_brief(double in_seconds) {
    if (!is_duration(in_seconds)) return "";
    if (DAY <= in_seconds) return time_to_str_brief_day_hour(in_seconds, true);
    if (HOUR <= in_seconds) return time_to_str_brief_hour_min(in_seconds);
    if (MIN <= in_seconds) return time_to_str_brief_min_sec(in_seconds);
    return num_to_str(in_seconds) + word("TXT_TIME_SEC_BRIEF");
}

std::string util_time::time_to_str_brief_day_hour(double in_seconds, bool in_pad) {
    if (!is_duration(in_seconds)) return "";
    const std::int32_t days = whole(in_seconds / DAY);
    const std::int32_t hours = whole(std::fmod(in_seconds, DAY) / HOUR);
    const std::int32_t minutes = whole(std::fmod(std::fmod(in_seconds, DAY), HOUR) / MIN);
    auto number = [in_pad](std::int32_t in_value) { return in_pad ? num_to_str(in_value) : plain(in_value); };
    const std::string day_part = number(days) + word("TXT_TIME_DAY_BRIEF");
    const std::string hour_part = number(hours) + word("TXT_TIME_HOUR_BRIEF");
    if (0 == days) return 0 == hours ? number(minutes) + word("TXT_TIME_MIN_BRIEF") : hour_part;
    return 0 == hours ? day_part : day_part + " " + hour_part;
}

std::string util_time::time_to_str_brief_hour_min(double in_seconds) {
    if (!is_duration(in_seconds)) return "";
    return num_to_str(whole(in_seconds / HOUR)) + word("TXT_TIME_HOUR_BRIEF") + " " +
           num_to_str(whole(std::fmod(in_seconds, HOUR) / MIN)) + word("TXT_TIME_MIN_BRIEF");
}

std::string util_time::time_to_str_brief_min_sec(double in_seconds) {
    if (!is_duration(in_seconds)) return "";
    return num_to_str(whole(in_seconds / MIN)) + word("TXT_TIME_MIN_BRIEF") + " " +
           num_to_str(whole(std::fmod(in_seconds, MIN))) + word("TXT_TIME_SEC_BRIEF");
}

bool util_time::is_prev_date(const rt::local_date* in_a, const rt::local_date* in_b) {
    if (!in_a || !in_b) return false;
    return day_of(*in_a) < day_of(*in_b);
}

std::string util_time::convert_to_str(const rt::local_date* in_date) {
    if (!in_date) return "";
    return std::to_string(in_date->year) + num_to_str(in_date->month + 1) + num_to_str(in_date->day);
}

int util_time::calc_interval(const rt::local_date* in_from, const rt::local_date* in_to) {
    if (!in_from || !in_to) return -1;
    int count = 0;
    rt::local_date cursor = rt::to_local(rt::from_local(in_from->year, in_from->month, in_from->day));
    while (!is_prev_date(in_to, &cursor)) {
        ++count;
        cursor = rt::to_local(rt::from_local(cursor.year, cursor.month, cursor.day + 1));
    }
    return count;
}

}  // namespace logic::util
