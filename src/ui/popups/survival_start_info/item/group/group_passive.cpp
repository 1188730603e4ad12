/*
 * Fixes the row's item type to TYPE_AUTO, so the base deals only entries of that type to its
 * slots; the rest is inherited.
 */
#include "ui/popups/survival_start_info/item/group/group_passive.h"

#include "logic/item/item_enum.h"

namespace ui::popups::survival_start_info::item::group {

group_passive::group_passive(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::size_t in_slot_count,
                             const slot_look& in_look)
    : group_abstract(in_atlas, logic::item::item_enum::TYPE_AUTO, in_slot_count, in_look) {}

}  // namespace ui::popups::survival_start_info::item::group
