/*
 * Turns a buy tap into a question, and its confirmation into a purchase. The tap notes the goods
 * and fills their amount into the text; the confirm button then buys the noted goods, at a cost
 * looked up afresh.
 */
#include "ui/shop/confirm_list.h"

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/util/number_text.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/shop/goods_purchase.h"

namespace ui::shop {

bool confirm_list::on_click_item(shop_item& in_item) {
    // Noted before the cost lookup, so the tapped row is known even when no popup opens.
    click_goods_ = in_item.goods_index();
    // The amount the card shows and the purchase books: a bonus in force included.
    const auto cost = logic::shop::shop_manager::getInstance().calc_product_cost_info(in_item.goods_index());
    if (!cost) return false;
    const double given = cost->amount();
    const std::string amount = group_thousands_ ? logic::game::UserCurrency::thousandsSeperate(given)
                                                : logic::util::number_text(given);
    using logic::lang::text_of;
    // The popup can outlive the list; held weakly, a list that is gone simply buys nothing.
    std::weak_ptr<confirm_list> weak = self<confirm_list>();
    return ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
        text_of(logic::lang::lang_enum::TXT_CONFIRM), logic::lang::lang_format::fill(text_of(text_id_), {amount}),
        [weak] {
            if (auto me = weak.lock()) me->buy_noted();
        });
}

void confirm_list::buy_noted() const {
    if (click_goods_) buy_at_price_in_force(*click_goods_);
}

}  // namespace ui::shop
