/*
 * Passes the row's level on as a picture file name to load into this side; clear drops a pending
 * load before emptying the side.
 */
#include "ui/popups/survival_level/slot_front.h"

#include "logic/survival/survival_manager.h"

namespace ui::popups::survival_level {

bool slot_front::set_info(const logic::survival::survival_data* in_row) {
    if (!in_row) return false;
    picture_.load(self<rt::container>(), logic::survival::survival_manager::get_icon_filename(in_row->level()));
    return true;
}

void slot_front::clear() {
    picture_.clear();
    slot_abstract::clear();
}

}  // namespace ui::popups::survival_level
