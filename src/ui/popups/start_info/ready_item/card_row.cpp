/*
 * Gives a reference to the card row maker held by the application owner, so later callers see what
 * was assigned.
 */
#include "ui/popups/start_info/ready_item/card_row.h"

#include "common_lib/owner/owners.h"

namespace ui::popups::start_info::ready_item {

card_row_maker& card_row_hook() {
    return common_lib::owner::value_in<card_row_maker, card_row>(common_lib::owner::application());
}

}  // namespace ui::popups::start_info::ready_item
