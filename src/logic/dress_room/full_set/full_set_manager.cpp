/*
 * Keeps the worn set and the set on trial, and works out level, gauge fill and face picture for a
 * set. The trial index takes precedence while it is not -1, so a trial leaves the worn index
 * untouched. Both trial methods store the new state before raising event_refresh, so a listener
 * that asks the manager already sees it. The level methods keep nothing and look up the table rows
 * on each call.
 */
#include "logic/dress_room/full_set/full_set_manager.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "common_lib/image/image_manager.h"
#include "common_lib/owner/owners.h"
#include "logic/dress_room/full_set/data/local_data.h"

namespace logic::dress_room::full_set {

namespace {

const std::vector<data::full_set_level_data>* level_rows(std::int64_t in_index) {
    const data::full_set_data* set = data::local_data::getInstance().get_data_using_index(in_index);
    return set ? &set->level_data_vec() : nullptr;
}

// A row's threshold; 0 for a row that does not exist.
std::int64_t threshold(const std::vector<data::full_set_level_data>& in_rows, std::int64_t in_row) {
    // Row -1 is a regular request: the gauge asks for it at level 0, where experience counts from
    // 0.
    if (in_row < 0 || in_row >= static_cast<std::int64_t>(in_rows.size())) return 0;
    return in_rows[static_cast<std::size_t>(in_row)].exp();
}

}  // namespace

full_set_manager& full_set_manager::getInstance() {
    return common_lib::owner::account().get<full_set_manager>(
        [] { return std::unique_ptr<full_set_manager>(new full_set_manager(guard{})); });
}

std::uint32_t full_set_manager::equip_full_set_index() const {
    return is_trial_full_set() ? static_cast<std::uint32_t>(trial_full_set_index_) : current_full_set_index_;
}

bool full_set_manager::set_trial(std::uint32_t in_index) {
    trial_full_set_index_ = static_cast<std::int32_t>(in_index);
    dispatch_event(EVENT_REFRESH, rt::payload(rt::payload_record{{KEY_INDEX, rt::payload(in_index)}}));
    return true;
}

void full_set_manager::reset_trial() {
    trial_full_set_index_ = -1;
    dispatch_event(EVENT_REFRESH, rt::payload(rt::payload_record{{KEY_INDEX, rt::payload(current_full_set_index_)}}));
}

}  // namespace logic::dress_room::full_set

namespace logic::dress_room::full_set {

std::int32_t full_set_manager::calc_level(std::int64_t in_index, std::int64_t in_exp) const {
    const auto* rows = level_rows(in_index);
    if (!rows || rows->empty()) return -1;
    // The last row's threshold is never tested. With 40 rows the top level is 39, reached at the
    // threshold of row 38.
    const std::int64_t last = static_cast<std::int64_t>(rows->size()) - 1;
    // With thresholds 10, 30 and 60, experience 29 gives level 1 and 30 gives level 2, where the
    // loop stops because that is the last row.
    std::int32_t level = 0;
    while (level < last && in_exp >= threshold(*rows, level)) ++level;
    return level;
}

bool full_set_manager::is_max_level(std::int64_t in_index, std::int64_t in_level) const {
    const auto* rows = level_rows(in_index);
    if (!rows) return false;
    return in_level >= static_cast<std::int64_t>(rows->size()) - 1;
}

double full_set_manager::calc_levelup_ratio(std::int64_t in_full_set_index, std::int64_t in_level,
                                            std::int64_t in_exp) const {
    const auto* rows = level_rows(in_full_set_index);
    const std::int64_t low = rows ? threshold(*rows, in_level - 1) : 0;
    const std::int64_t high = rows ? threshold(*rows, in_level) : 0;
    // Divided as doubles, so equal thresholds give NaN or an infinity, handled below, instead of
    // an integer division by zero. With low 10, high 30 and experience 15 the fill is 5 / 20 =
    // 0.25.
    const double ratio = static_cast<double>(in_exp - low) / static_cast<double>(high - low);
    // 0 / 0 reads as empty; a division by zero with a positive top as full.
    if (std::isnan(ratio)) return 0;
    if (ratio > 1) return 1;
    if (ratio < 0) return 0;
    return ratio;
}

namespace {
std::shared_ptr<rt::texture> face_of(std::int64_t in_full_set_index, const char* in_folder) {
    // The position is the set index, so the names must stay in the order of the full_set_enum
    // types.
    static const std::array<const char*, 5> FACES = {"kolu", "magician", "torr", "green_bear", "knight"};
    if (in_full_set_index < 0 || in_full_set_index >= static_cast<std::int64_t>(FACES.size())) return nullptr;
    return common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME,
        std::string(in_folder) + FACES[static_cast<std::size_t>(in_full_set_index)]);
}
}  // namespace

std::shared_ptr<rt::texture> full_set_manager::get_face_texture(std::int64_t in_full_set_index) const {
    return face_of(in_full_set_index, "face/");
}

std::shared_ptr<rt::texture> full_set_manager::get_face_big_texture(std::int64_t in_full_set_index) const {
    return face_of(in_full_set_index, "face/big/");
}

}  // namespace logic::dress_room::full_set
