#pragma once
// Which start items have a presentation: only the tile-minus item.
#include <cstdint>
#include <memory>

namespace stages::game::game_ui::item_appear {

class item_appear_abstract;
class item_appear_group;

class item_appear_factory {
public:
    // None for an item without a presentation.
    std::shared_ptr<item_appear_abstract> make(item_appear_group& in_owner, std::uint32_t in_item_index) const;
};

}  // namespace stages::game::game_ui::item_appear
