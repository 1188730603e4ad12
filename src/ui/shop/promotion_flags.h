#pragma once
// Which promotions a goods showed: a bonus and a sale. A buy tap compares
// what the goods showed with what is in force at the tap, since
// promotions run out by the clock while a row stays on screen.
#include <functional>

#include "logic/shop/cost_data.h"

namespace ui::shop {

struct promotion_flags {
    bool bonus = false;
    bool sale = false;

    static promotion_flags of(const logic::shop::cost_data& in_cost_data) {
        return {0 < in_cost_data.add_offset(), 0 < in_cost_data.sale_offset()};
    }
    // A promotion that showed before is no longer in force now.
    static bool ran_out(const promotion_flags& in_before, const promotion_flags& in_now) {
        return (in_before.bonus && !in_now.bonus) || (in_before.sale && !in_now.sale);
    }
};

// Runs in_buy at once, or, when a promotion that showed has run out, only
// on the OK of the promotion-expired question.
void buy_unless_ran_out(const promotion_flags& in_before, const promotion_flags& in_now, std::function<void()> in_buy);

}  // namespace ui::shop
