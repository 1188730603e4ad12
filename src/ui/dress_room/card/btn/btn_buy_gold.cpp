/*
 * Sells the set for gold: once the base finds no ended promotion, it buys at once or, when told to
 * confirm, only from the question's callback.
 */
#include "ui/dress_room/card/btn/btn_buy_gold.h"

namespace ui::dress_room::card::btn {

ui::shop::price_view::look btn_buy_gold::price_look() const {
    return {26, 20, 40, 30, 2, 70, 18, 100, 44, 30, 0xFFF3D6, 96, -30, 0.7};
}

bool btn_buy_gold::check_buy(bool in_need_confirm) {
    // Stored before the check, because buy_retry() reads it after the promotion question.
    need_confirm_ = in_need_confirm;
    if (!check_event_expired()) return false;
    if (!in_need_confirm) {
        buy();
        return true;
    }
    std::weak_ptr<btn_buy_gold> me = self<btn_buy_gold>();
    return set_purchase::ask(full_set_index_, false, price_to_pay_, [me] {
        if (auto button = me.lock()) button->buy();
    });
}

}  // namespace ui::dress_room::card::btn
