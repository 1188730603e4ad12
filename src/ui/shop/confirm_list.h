#pragma once
// The heart and the gold tabs: a buy tap asks first, naming the amount
// the row gives (a bonus in force included, as its card shows it and the
// purchase books it); the confirm button buys the goods with rubies at
// the price in force, or opens the ruby shortage message.
#include <cstdint>
#include <optional>

#include "ui/shop/shop_list.h"

namespace ui::shop {

class confirm_list : public shop_list {
public:
    // in_text_id: the question, "{0}" standing for the amount; the amount
    // is grouped by thousands when in_group_thousands.
    confirm_list(std::vector<logic::shop::goods_id> in_goods, std::int32_t in_text_id, bool in_group_thousands)
        : shop_list(std::move(in_goods)), text_id_(in_text_id), group_thousands_(in_group_thousands) {}

    bool on_click_item(shop_item& in_item) override;

    // The goods of the last tapped row; none before the first tap.
    std::optional<logic::shop::goods_id> click_goods_index() const { return click_goods_; }

private:
    void buy_noted() const;

    std::int32_t text_id_;
    bool group_thousands_;
    std::optional<logic::shop::goods_id> click_goods_;
};

}  // namespace ui::shop
