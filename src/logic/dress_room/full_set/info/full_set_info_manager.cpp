#include "logic/dress_room/full_set/info/full_set_info_manager.h"

#include <algorithm>

#include "logic/dress_room/full_set/full_set_manager.h"

namespace logic::dress_room::full_set::info {

full_set_info_manager& full_set_info_manager::getInstance() {
    static full_set_info_manager instance{guard{}};
    return instance;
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
        if (on_level_up_) on_level_up_(in_full_set_index);
    }
    return true;
}

void full_set_info_manager::reset() { sets_ = {}; }

}  // namespace logic::dress_room::full_set::info
