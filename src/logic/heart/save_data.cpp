/*
 * Moves the heart record between its store and heart_manager. Loading puts the stored values in
 * place and then lets update_heart_local regenerate, which passes through set_info and so can call
 * save here again. Resetting takes the same route, which is why neither method writes the store
 * directly.
 */
#include "logic/heart/save_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "logic/game/game_manager.h"
#include "logic/heart/heart_manager.h"

namespace logic::heart {

namespace {

constexpr const char* KEY_HEART = "heart";
constexpr const char* KEY_MAX_HEART = "max_heart";
constexpr const char* KEY_LAST_UPDATED = "last_updated";

using json = user::save_data_pattern::json;

std::optional<double> read_number(const json& in_object, const char* in_key) {
    const auto found = in_object.find(in_key);
    if (in_object.end() == found || !found->is_number()) return std::nullopt;
    const double value = found->get<double>();
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Out-of-range counts stop at the type's ends rather than wrap.
std::uint32_t to_count(double in_value) {
    // Clamping comes before the cast because converting a double outside the target's range is
    // undefined. So -2 gives 0, 4.7 gives 4 and 5000000000 gives 4294967295.
    return static_cast<std::uint32_t>(
        std::trunc(std::clamp(in_value, 0.0, static_cast<double>(std::numeric_limits<std::uint32_t>::max()))));
}

}  // namespace

bool save_data::load() {
    // Set before reading and kept even when there is no store, or a new player's record could
    // never be saved.
    did_load_ = true;
    const std::optional<json> object = read_object();
    if (!object) return false;
    const std::optional<double> count = read_number(*object, KEY_HEART);
    const std::optional<double> max_count = read_number(*object, KEY_MAX_HEART);
    if (!count || !max_count) {
        keep_unreadable_record("heart or max_heart is missing or no number");
        return false;
    }
    // A full record (-1) or none at all counts from now: the time the game
    // was closed brings no hearts.
    double last_updated = read_number(*object, KEY_LAST_UPDATED).value_or(0);
    if (1 > last_updated) last_updated = game::game_manager::getInstance().current_date_sec();
    heart_manager& hearts = heart_manager::getInstance();
    hearts.set_info_by_save_data(to_count(*count), to_count(*max_count),
                                 static_cast<std::int64_t>(std::trunc(last_updated)));
    // Needs the stored values in place first. A record of 1 of 5 whose point is 1500 seconds old
    // gains 1500 / 600 = 2 hearts and ends at 3; the remaining 300 seconds are dropped.
    hearts.update_heart_local();
    return true;
}

bool save_data::save() {
    if (!did_load_) return false;
    const heart_manager& hearts = heart_manager::getInstance();
    json object = json::object();
    object[KEY_HEART] = hearts.heart();
    object[KEY_MAX_HEART] = hearts.max_heart();
    // For a full record set_info puts -1 here before it saves, and load turns that into the
    // current time.
    object[KEY_LAST_UPDATED] = hearts.last_updated();
    return write_object(object);
}

bool save_data::reset() {
    heart_manager& hearts = heart_manager::getInstance();
    // This sets the fields only; the update that follows finds 5 of 5 hearts, takes the full
    // branch of set_info, and that raises the refresh event and saves.
    hearts.reset();
    hearts.update_heart_local();
    return true;
}

}  // namespace logic::heart
