#include "stages/game/chapter/chapter_item_info.h"

#include "logic/tile/tile_info_manager.h"
#include "runtime/core/loop.h"

namespace stages::game::chapter {

bool chapter_item_info::set_info(std::uint32_t in_item_max, std::uint32_t in_remain_item_count) {
    item_max_ = in_item_max;
    remain_item_count_ = in_remain_item_count;
    used_item_count_ = 0;
    return true;
}

bool chapter_item_info::add_count(logic::tile::tile_index in_index) {
    if (logic::tile::tile_enum::TYPE_ITEM != logic::tile::tile_info_manager::getInstance().type(in_index)) return false;
    if (item_max_ <= used_item_count_) return false;
    // The count of offers left stops at 0 rather than wrapping: offers
    // beyond those counted are taken until the quota is full.
    if (0 < remain_item_count_) --remain_item_count_;
    if (remain_item_count_ >= item_max_ && SHOW_POSSIBILITY < rt::loop::current().rng().next()) return false;
    ++used_item_count_;
    return true;
}

}  // namespace stages::game::chapter
