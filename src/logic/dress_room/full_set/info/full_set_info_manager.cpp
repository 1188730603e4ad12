#include "logic/dress_room/full_set/info/full_set_info_manager.h"

namespace logic::dress_room::full_set::info {

full_set_info_manager& full_set_info_manager::getInstance() {
    static full_set_info_manager instance{guard{}};
    return instance;
}

std::int64_t full_set_info_manager::get_exp(std::uint32_t in_full_set_index) const {
    return in_full_set_index < SET_COUNT ? 0 : -1;
}

}  // namespace logic::dress_room::full_set::info
