#pragma once
// The mini shop's three cards, left to right in pack order.
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "ui/mini_shop/mini_shop_item.h"

namespace ui::mini_shop {

class mini_shop_list : public rt::container {
public:
    static constexpr std::size_t MAX_ITEM_COUNT = 3;
    static constexpr double GAP = 14;
    static constexpr double WIDTH = MAX_ITEM_COUNT * mini_shop_item::WIDTH + (MAX_ITEM_COUNT - 1) * GAP;

    static std::shared_ptr<mini_shop_list> make(const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                const mini_shop_item::before_buy_fn& in_before_buy);

    // Card k shows pack k of the item. True.
    bool set_info(std::uint32_t in_item);
    void clear();

    const std::array<std::shared_ptr<mini_shop_item>, MAX_ITEM_COUNT>& cards() const { return cards_; }

private:
    std::array<std::shared_ptr<mini_shop_item>, MAX_ITEM_COUNT> cards_;
};

}  // namespace ui::mini_shop
