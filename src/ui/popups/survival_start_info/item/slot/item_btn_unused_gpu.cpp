/*
 * Plays the tap sound, then asks the owning slot, if it still exists, to take the item along.
 */
#include "ui/popups/survival_start_info/item/slot/item_btn_unused_gpu.h"

#include "ui/popups/survival_start_info/item/slot/btn_slot_gpu.h"

namespace ui::popups::survival_start_info::item::slot {

void item_btn_unused_gpu::on_click_card() {
    click_sound();
    if (auto slot = owner()) slot->set_use();
}

}  // namespace ui::popups::survival_start_info::item::slot
