/*
 * Maps an item index to its presenter: the tile-minus index gives a new object tied to the group,
 * and any other gives null, which the group's refresh skips.
 */
#include "stages/game/game_ui/item_appear/item_appear_factory.h"

#include "logic/item/item_enum.h"
#include "stages/game/game_ui/item_appear/item_appear_tile_minus.h"

namespace stages::game::game_ui::item_appear {

std::shared_ptr<item_appear_abstract> item_appear_factory::make(item_appear_group& in_owner,
                                                                std::uint32_t in_item_index) const {
    if (logic::item::item_enum::ITEM_TILE_MINUS == in_item_index)
        return std::make_shared<item_appear_tile_minus>(in_owner);
    return nullptr;
}

}  // namespace stages::game::game_ui::item_appear
