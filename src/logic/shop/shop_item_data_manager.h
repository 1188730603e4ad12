#pragma once
// The goods catalogue: one row per goods id, built on first use from the
// rows fixed in the game, in the Android price set on Android devices and
// every desktop build, otherwise in the iOS set. An id without a row is no
// error: the getters answer null, 0, "" or CATEGORY_ETC.
#include <map>
#include <string>

#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_item_data.h"

namespace logic::shop {

class shop_item_data_manager {
    struct guard {};

public:
    explicit shop_item_data_manager(guard);
    shop_item_data_manager(const shop_item_data_manager&) = delete;
    shop_item_data_manager& operator=(const shop_item_data_manager&) = delete;

    static shop_item_data_manager& getInstance();

    shop_item_data* get_data(goods_id in_type);
    const shop_item_data* get_data(goods_id in_type) const;
    double get_cost(goods_id in_type) const;
    std::uint32_t get_category(goods_id in_type) const;
    std::string get_name(goods_id in_type) const;

private:
    std::map<goods_id, shop_item_data> data_;
};

}  // namespace logic::shop
