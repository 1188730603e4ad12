/*
 * Turns the daily goals' live state into a dated record, and two such records into the gain
 * between them. record takes the day from the manager's refresh time through day_of and the rows
 * from the info manager; diff reads both records back through day_in and rows_in, which turn a
 * missing part into an empty one. No baseline is kept here, so the caller has to hold it.
 */
#include "logic/achievement_daily/day_change.h"

#include <cmath>
#include <string>

#include "logic/achievement_daily/achievement_daily_enum.h"
#include "logic/achievement_daily/achievement_daily_info_manager.h"
#include "logic/achievement_daily/achievement_daily_manager.h"
#include "logic/game/record_merge.h"
#include "runtime/core/clock.h"

namespace logic::achievement_daily::day_change {

namespace {

constexpr const char* KEY_DAY = "day";
constexpr const char* KEY_ROWS = "rows";

// The rules go by column, in the order record fills them: the count first, the reward flag second.
const game::record_merge::rules RULES{game::record_merge::rule::count, game::record_merge::rule::best};

std::string day_in(const json& in_record) {
    if (!in_record.is_object()) return "";
    const auto day = in_record.find(KEY_DAY);
    return day != in_record.end() && day->is_string() ? day->get<std::string>() : "";
}

game::record_merge::table rows_in(const json& in_record) {
    if (!in_record.is_object()) return {};
    const auto rows = in_record.find(KEY_ROWS);
    return rows == in_record.end() ? game::record_merge::table{} : game::record_merge::table_of(*rows, RULES);
}

}  // namespace

// A refresh at the local midnight that opens 5 March 2024, less one millisecond, lies on 4 March
// and gives "2024-03-04"; the month counts from 0, hence the + 1.
std::string day_of(double in_refresh_ms) {
    if (!std::isfinite(in_refresh_ms) || achievement_daily_manager::NO_TIME == in_refresh_ms) return "";
    // The refresh falls on the next midnight: the goals' day is the one before.
    const rt::local_date day = rt::to_local(in_refresh_ms - 1);
    const auto two_digits = [](int in_value) { return (in_value < 10 ? "0" : "") + std::to_string(in_value); };
    return std::to_string(day.year) + "-" + two_digits(day.month + 1) + "-" + two_digits(day.day);
}

json record() {
    game::record_merge::table rows;
    for (const auto& [index, entry] : achievement_daily_info_manager::getInstance().data())
        if (0 <= index && 0 <= entry.current_value())
            rows[index] = {static_cast<double>(entry.current_value()),
                           achievement_daily_enum::STATE_DID_TAKE_REWARD == entry.state() ? 1.0 : 0.0};
    return {{KEY_DAY, day_of(achievement_daily_manager::getInstance().refresh_time())},
            {KEY_ROWS, game::record_merge::to_json(rows)}};
}

// With 5 on a goal now and 3 in a baseline of the same day the gain is 2; against a baseline of
// another day it is the whole 5.
json diff(const json& in_now, const json& in_baseline) {
    const std::string day = day_in(in_now);
    if (day.empty()) return nullptr;
    // A day that turned since the baseline began with fresh goals.
    const game::record_merge::table before = day == day_in(in_baseline) ? rows_in(in_baseline) : game::record_merge::table{};
    const game::record_merge::changes gained = game::record_merge::diff(rows_in(in_now), before, RULES);
    if (gained.empty()) return nullptr;
    return {{KEY_DAY, day}, {KEY_ROWS, game::record_merge::to_json(gained)}};
}

}  // namespace logic::achievement_daily::day_change
