/*
 * Builds a new widget on each call to make(), chosen by item index, and keeps no reference to it.
 */
#include "obj/item/item_factory.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/item/item_enum.h"
#include "obj/item/item_active.h"
#include "obj/item/shield.h"

namespace obj::item {

using logic::item::item_enum;

item_factory& item_factory::getInstance() {
    // The guard tag is private to the class; this lambda may name it because it stands inside a
    // member function.
    return common_lib::owner::application().get<item_factory>(
        [] { return std::unique_ptr<item_factory>(new item_factory(guard{})); });
}

std::shared_ptr<item_base> item_factory::make(stages::game::ibrain& in_brain, std::uint32_t in_index) {
    switch (in_index) {
        // The shield alone takes no brain, since it is not tapped.
        case item_enum::ITEM_THUNDER: return std::make_shared<shield>();
        case item_enum::ITEM_TIME_STOP: return std::make_shared<time_stop>(in_brain);
        case item_enum::ITEM_FIREWORK: return std::make_shared<firework>(in_brain);
        case item_enum::ITEM_BRIDGE: return std::make_shared<bridge>(in_brain);
        default: return nullptr;
    }
}

}  // namespace obj::item
