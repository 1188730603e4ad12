#pragma once
// The built-in contents of the six package goods, by goods type. The
// offline grant of a bought package walks them in list order; online the
// server grants.
#include <map>

#include "logic/shop/package_goods/package_goods_data.h"
#include "logic/shop/shop_enum.h"

namespace logic::shop::package_goods {

class package_goods_manager {
    struct guard {};

public:
    explicit package_goods_manager(guard);
    package_goods_manager(const package_goods_manager&) = delete;
    package_goods_manager& operator=(const package_goods_manager&) = delete;

    static package_goods_manager& getInstance();

    // None for goods without a list.
    const package_goods_data* get_data(goods_id in_type) const;

private:
    std::map<goods_id, package_goods_data> data_;
};

}  // namespace logic::shop::package_goods
