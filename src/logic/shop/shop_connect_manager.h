#pragma once
// Purchases paid with rubies or gold. What a purchase gives is applied on
// the device ahead of the server's answer, so the bought goods are owned
// at once; offline that local apply is the whole purchase.
#include <cstdint>

#include "logic/shop/shop_enum.h"

namespace logic::shop {

class shop_connect_manager {
    struct guard {};

public:
    explicit shop_connect_manager(guard) {}
    shop_connect_manager(const shop_connect_manager&) = delete;
    shop_connect_manager& operator=(const shop_connect_manager&) = delete;

    static shop_connect_manager& getInstance();

    // Applies in_count of the goods locally by its category: full hearts,
    // one more heart slot, gold, a booster item (owned and selected for the
    // next run) or hearts beyond the slots. False for goods whose category
    // has no local apply, or without a catalogue row.
    bool buy_ahead_of_time(goods_id in_type, std::uint32_t in_count);
};

}  // namespace logic::shop
