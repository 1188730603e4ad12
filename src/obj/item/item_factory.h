#pragma once
// Makes the run's widget of a booster item: the shield for the thunder, a
// card button for each manual item, none for any other index.
#include <cstdint>
#include <memory>

#include "obj/item/item_base.h"

namespace stages::game {
class ibrain;
}

namespace obj::item {

class item_factory {
    struct guard {};

public:
    explicit item_factory(guard) {}
    static item_factory& getInstance();

    // Null for an index without a widget (3, 10, 100, 999, ...).
    std::shared_ptr<item_base> make(stages::game::ibrain& in_brain, std::uint32_t in_index);
};

}  // namespace obj::item
