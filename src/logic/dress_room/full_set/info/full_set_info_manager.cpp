#include "logic/dress_room/full_set/info/full_set_info_manager.h"

#include <algorithm>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"

namespace logic::dress_room::full_set::info {

namespace {
// The popup layer's, given once for every player.
full_set_info_manager::level_up_fn& level_up_listener() {
    return common_lib::owner::value_in<full_set_info_manager::level_up_fn, full_set_info_manager>(
        common_lib::owner::application());
}
}  // namespace

full_set_info_manager& full_set_info_manager::getInstance() {
    return common_lib::owner::account().get<full_set_info_manager>(
        [] { return std::unique_ptr<full_set_info_manager>(new full_set_info_manager(guard{})); });
}

std::int64_t full_set_info_manager::get_exp(std::uint32_t in_full_set_index) const {
    return in_full_set_index < SET_COUNT ? sets_[in_full_set_index].exp : -1;
}

std::int64_t full_set_info_manager::get_prev_exp(std::uint32_t in_full_set_index) const {
    return in_full_set_index < SET_COUNT ? sets_[in_full_set_index].prev_exp : -1;
}

std::uint32_t full_set_info_manager::get_level(std::uint32_t in_full_set_index) const {
    if (in_full_set_index >= SET_COUNT) return 0;
    // A set that never rose stands at the level its experience gives
    // (level 1 with none).
    const std::int32_t level =
        full_set_manager::getInstance().calc_level(in_full_set_index, sets_[in_full_set_index].exp);
    return std::max(sets_[in_full_set_index].level, level > 0 ? static_cast<std::uint32_t>(level) : 0u);
}

std::uint32_t full_set_info_manager::score_add(std::uint32_t in_full_set_index) const {
    const data::full_set_data* row = data::local_data::getInstance().get_data_using_index(in_full_set_index);
    return in_full_set_index < SET_COUNT && row ? row->score_offset(get_level(in_full_set_index)) : 0;
}

std::uint32_t full_set_info_manager::gold_add(std::uint32_t in_full_set_index) const {
    const data::full_set_data* row = data::local_data::getInstance().get_data_using_index(in_full_set_index);
    return in_full_set_index < SET_COUNT && row ? row->gold_offset(get_level(in_full_set_index)) : 0;
}

bool full_set_info_manager::set_exp(std::uint32_t in_full_set_index, std::int64_t in_exp) {
    if (in_full_set_index >= SET_COUNT) return false;
    progress& set = sets_[in_full_set_index];
    if (in_exp == set.exp) return false;
    const std::uint32_t before = get_level(in_full_set_index);
    set.prev_exp = set.exp;
    set.exp = in_exp;
    const std::uint32_t after = get_level(in_full_set_index);
    if (after > before) {
        set.level = after;
        if (const level_up_fn& listener = level_up_listener()) listener(in_full_set_index);
    }
    return true;
}

void full_set_info_manager::reset() { sets_ = {}; }

void full_set_info_manager::set_level_up_listener(level_up_fn in_listener) { level_up_listener() = std::move(in_listener); }

}  // namespace logic::dress_room::full_set::info
