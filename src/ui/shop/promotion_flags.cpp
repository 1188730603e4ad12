/*
 * Runs a purchase directly or hands it to the expired popup, which then owns the callback; an
 * empty callback opens no popup.
 */
#include "ui/shop/promotion_flags.h"

#include "logic/event/event_manager.h"

namespace ui::shop {

void buy_unless_ran_out(const promotion_flags& in_before, const promotion_flags& in_now, std::function<void()> in_buy) {
    if (!in_buy) return;
    if (promotion_flags::ran_out(in_before, in_now)) {
        logic::event::event_manager::getInstance().show_expired_popup(std::move(in_buy));
        return;
    }
    in_buy();
}

}  // namespace ui::shop
