/*
 * Ties the shared titled row to the items of TYPE_MANUAL and writes their title; the slot work
 * stays in the base classes.
 */
#include "ui/popups/start_info/item/group/group_active.h"

#include "logic/item/item_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace ui::popups::start_info::item::group {

group_active::group_active(const std::shared_ptr<rt::texture_atlas>& in_atlas)
    : group_abstract(in_atlas, logic::item::item_enum::TYPE_MANUAL) {
    set_title(logic::lang::text_of(logic::lang::lang_enum::TXT_ITEM_ACTIVE));
}

}  // namespace ui::popups::start_info::item::group
