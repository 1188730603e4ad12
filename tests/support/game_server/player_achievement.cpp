/*
 * Keeps players' achievement and daily goal progress by uid and answers the packets that read,
 * raise and pay it. Answers are texts of "|"-separated elements. The JSON tables become levels per
 * achievement index and one goal per daily index, which the takes compare with the stored totals
 * before paying into the mailbox. One mutex guards tables, progress and goal day; answer() holds
 * it for the whole request, so take() and take_daily() rely on it and must not lock again.
 */
#include "support/game_server/player_achievement.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "runtime/codec/json_codec.h"
#include "runtime/core/clock.h"
#include "support/game_server/kept_figure.h"
#include "support/game_server/shipped_table.h"

namespace kolu_test {

namespace {

constexpr const char* SENDER = "achievement";

// An absent field reads as "", which whole() turns into 0.
std::string field(const game_server_request& in_request, const char* in_name) {
    return in_request.field(in_name).value_or("");
}

// from_chars leaves the value alone when it fails, so "", "abc" and a number too large for 64 bits
// give 0, while "12x" gives 12.
std::int64_t whole(const std::string& in_text) {
    std::int64_t value = 0;
    std::from_chars(in_text.data(), in_text.data() + in_text.size(), value);
    return value;
}

std::int64_t read(const rt::json_value& in_row, const std::string& in_key) {
    const auto found = in_row.find(in_key);
    return found != in_row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

// One table level from the keys of group g (c{g}, c{g}v, c{g}r{k}i, c{g}r{k}v).
bool read_level(const rt::json_value& in_row, int in_group, player_achievement::level& out_level) {
    const std::string key = "c" + std::to_string(in_group);
    // A key that is missing reads as 0, so a group without its "v" is skipped, while one without
    // its "c{g}" still passes.
    if (read(in_row, key) < 0 || read(in_row, key + "v") <= 0) return false;
    out_level.target = read(in_row, key + "v");
    for (int k = 1; k <= 2; ++k) {
        const std::string prefix = key + "r" + std::to_string(k);
        const std::int64_t type = read(in_row, prefix + "i");
        const std::int64_t count = read(in_row, prefix + "v");
        // Type 0 is a real reward type, so the count decides whether a reward exists. When the
        // first reward is dropped, the second takes its place in the list.
        if (0 <= type && 0 < count) out_level.rewards.emplace_back(type, count);
    }
    return true;
}

std::string day_text(int in_year, unsigned in_month, unsigned in_day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", in_year, in_month, in_day);
    return text;
}

// The machine's local date: the server's clock, whatever a device's says.
std::string local_today() {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    // to_local counts months from 0, hence the +1 for the text.
    const rt::local_date today = rt::to_local(static_cast<double>(ms.count()));
    return day_text(today.year, static_cast<unsigned>(today.month + 1), static_cast<unsigned>(today.day));
}

// The calendar day after a "YYYY-MM-DD" one; a text of another form stays.
std::string next_day(const std::string& in_day) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char end = 0;
    // The trailing %c catches leftovers the length check lets through: "2024-1-2xx" has ten
    // characters, but the x makes a fourth match and the text comes back unchanged.
    if (in_day.size() != 10 || std::sscanf(in_day.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &end) != 3)
        return in_day;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    if (!date.ok()) return in_day;
    // Going through sys_days carries month and year over: "2023-12-31" becomes "2024-01-01". A
    // date such as "2023-02-30" has already been turned back by ok().
    const std::chrono::year_month_day next{std::chrono::sys_days{date} + std::chrono::days{1}};
    return day_text(static_cast<int>(next.year()), static_cast<unsigned>(next.month()), static_cast<unsigned>(next.day()));
}

}  // namespace

player_achievement::player_achievement() : goal_day_(local_today()) {
    set_tables(shipped_table("achievement.json"), shipped_table("achievement_daily.json"));
}

std::string player_achievement::goal_day() const {
    std::lock_guard lock(mutex_);
    return goal_day_;
}

void player_achievement::set_goal_day(std::string in_day) {
    std::lock_guard lock(mutex_);
    goal_day_ = std::move(in_day);
}

bool player_achievement::serves(std::string_view in_packet) {
    // answer() treats its last packet as the fall-through, so a name added here without its own
    // branch there would be handled as a daily take.
    static constexpr std::array<std::string_view, 7> packets{
        "achievement_get_req",        "achievement_update_req",       "achievement_take_req",
        "achievement_daily_check_expire_time_req", "achievement_daily_get_req", "achievement_daily_update_req",
        "achievement_daily_take_req"};
    return std::find(packets.begin(), packets.end(), in_packet) != packets.end();
}

bool player_achievement::set_tables(std::string_view in_achievement, std::string_view in_daily) {
    const rt::json_parse_result normal = rt::json_codec::parse(in_achievement);
    const rt::json_parse_result day = rt::json_codec::parse(in_daily);
    // Both texts are checked before anything is cleared, so a bad one leaves the earlier tables
    // whole. Players' progress is not touched by a change of tables.
    if (!normal.ok() || !day.ok() || !normal.value.is_array() || !day.value.is_array()) return false;
    std::lock_guard lock(mutex_);
    levels_.clear();
    daily_levels_.clear();
    for (const rt::json_value& row : normal.value) {
        if (!row.is_object()) continue;
        // Rows with the same "i" append to one list in row order. A level's number is its position
        // in that list, so a skipped group moves the later ones down by one. An index with no
        // readable group keeps an empty list, which take() refuses.
        std::vector<level>& levels = levels_[read(row, "i")];
        for (int group = 1; group <= 6; ++group) {
            level one;
            if (read_level(row, group, one)) levels.push_back(one);
        }
    }
    for (const rt::json_value& row : day.value) {
        level one;
        // A daily goal has the single level of group 1, and a later row with the same "i" replaces
        // the earlier one.
        if (row.is_object() && read_level(row, 1, one)) daily_levels_[read(row, "i")] = one;
    }
    return true;
}

void player_achievement::set_day_turned(bool in_value) {
    std::lock_guard lock(mutex_);
    day_turned_ = in_value;
}

std::map<std::int64_t, player_achievement::progress> player_achievement::achievements(const std::string& in_uid) const {
    std::lock_guard lock(mutex_);
    const auto found = progress_.find(in_uid);
    return found == progress_.end() ? std::map<std::int64_t, progress>{} : found->second;
}

std::map<std::int64_t, player_achievement::daily> player_achievement::dailies(const std::string& in_uid) const {
    std::lock_guard lock(mutex_);
    const auto found = dailies_.find(in_uid);
    return found == dailies_.end() ? std::map<std::int64_t, daily>{} : found->second;
}

void player_achievement::set_achievements(const std::string& in_uid, std::map<std::int64_t, progress> in_progress) {
    std::lock_guard lock(mutex_);
    progress_[in_uid] = std::move(in_progress);
}

void player_achievement::set_dailies(const std::string& in_uid, std::map<std::int64_t, daily> in_progress) {
    std::lock_guard lock(mutex_);
    dailies_[in_uid] = std::move(in_progress);
}

std::string player_achievement::answer(const game_server_request& in_request, player_mailbox* io_mailbox) {
    // Checked before the lookups below, which would otherwise create records for an unknown uid.
    if (!io_mailbox) return "0|0";
    std::lock_guard lock(mutex_);
    const std::string& packet = in_request.packet;
    const std::string uid = field(in_request, "uid");
    auto& mine = progress_[uid];
    auto& day = dailies_[uid];
    if (packet == "achievement_get_req") {
        std::string text = "0";
        for (const auto& [index, entry] : mine)
            text += "|" + std::to_string(index) + "|" + std::to_string(entry.level) + "|" + std::to_string(shown(entry.value));
        return text;
    }
    if (packet == "achievement_update_req") {
        const std::int64_t index = whole(field(in_request, "idx"));
        progress& entry = mine[index];
        // The request carries an increment, not a total: 3 stored and 2 sent answers 5. The first
        // update of an index starts from level 0 and value 0.
        entry.value += whole(field(in_request, "value"));
        return "0|1|" + std::to_string(shown(entry.value)) + "|" + std::to_string(index);
    }
    if (packet == "achievement_take_req") return take(uid, whole(field(in_request, "idx")), *io_mailbox);
    if (packet == "achievement_daily_check_expire_time_req") {
        // The flag is one for the whole server: the first check after it is set turns the day for
        // everybody, and the next check, from whichever player, gets "0|0".
        const bool turned = day_turned_;
        day_turned_ = false;
        if (!turned) return "0|0";
        // The goal day is the server's: every player's goals start again.
        goal_day_ = next_day(goal_day_);
        // This destroys the map that "day" refers to, so nothing in this branch may use "day"
        // afterwards.
        dailies_.clear();
        return "0|1";
    }
    if (packet == "achievement_daily_get_req") {
        std::string text = "0";
        for (const auto& [index, entry] : day)
            text += "|" + std::to_string(index) + "|" + std::to_string(shown(entry.value)) + "|" + (entry.received ? "1" : "0");
        return text;
    }
    if (packet == "achievement_daily_update_req") {
        const std::int64_t index = whole(field(in_request, "idx"));
        daily& entry = day[index];
        entry.value += whole(field(in_request, "value"));
        return "0|1|" + std::to_string(shown(entry.value)) + "|" + std::to_string(index);
    }
    // achievement_daily_take_req
    return take_daily(uid, whole(field(in_request, "idx")), *io_mailbox);
}

// A complete level pays into the box and moves on (-1 after the last).
std::string player_achievement::take(const std::string& in_uid, std::int64_t in_index, player_mailbox& io_mailbox) {
    // The entry is made before the checks, so even a refused take of a new index shows up in the
    // next get answer with level 0 and value 0.
    progress& entry = progress_[in_uid][in_index];
    const auto table = levels_.find(in_index);
    if (table == levels_.end() || entry.level < 0 || entry.level >= static_cast<std::int64_t>(table->second.size()))
        return "0|0";
    const level& current = table->second[static_cast<std::size_t>(entry.level)];
    // A take does not reduce the value, so targets are totals from the start: with targets 10 and
    // 30, a value of 35 pays two takes in a row.
    if (entry.value < current.target) return "0|0";
    std::string text = "0|1";
    for (std::size_t k = 0; k < 2; ++k) {
        if (k < current.rewards.size()) {
            io_mailbox.add(SENDER, current.rewards[k].first, current.rewards[k].second);
            text += "|" + std::to_string(current.rewards[k].first) + "|" + std::to_string(current.rewards[k].second);
        } else {
            // Missing rewards are filled up so the index stays the last element: one reward of
            // type 0, count 300 for index 7 answers "0|1|0|300|-1|-1|7".
            text += "|-1|-1";
        }
    }
    // With two levels the entry goes 0, 1, -1, and the -1 makes later takes answer "0|0".
    entry.level = entry.level + 1 < static_cast<std::int64_t>(table->second.size()) ? entry.level + 1 : -1;
    return text + "|" + std::to_string(in_index);
}

std::string player_achievement::take_daily(const std::string& in_uid, std::int64_t in_index,
                                           player_mailbox& io_mailbox) {
    daily& entry = dailies_[in_uid][in_index];
    const auto table = daily_levels_.find(in_index);
    // A received goal stays refused until a day turn clears the record or set_dailies() replaces
    // it.
    if (table == daily_levels_.end() || entry.received || entry.value < table->second.target) return "0|0";
    entry.received = true;
    std::int64_t type = -1;
    std::int64_t count = -1;
    // The daily answer has room for one reward, so the first is paid; a goal without any is still
    // marked received and answers -1 for both type and count.
    if (!table->second.rewards.empty()) {
        type = table->second.rewards.front().first;
        count = table->second.rewards.front().second;
        io_mailbox.add(SENDER, type, count);
    }
    return "0|1|" + std::to_string(type) + "|" + std::to_string(count) + "|" + std::to_string(in_index);
}

}  // namespace kolu_test
