#include "logic/shop/package_entries.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/shop/cash_goods/cash_goods_manager.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "logic/shop/package_info/save_data.h"
#include "logic/shop/package_manager.h"
#include "logic/user/user_connect_manager.h"

namespace logic::shop {

void package_entries::install() {
    // The package store is the last one read, and the day rollover runs
    // right after it, once every store is in.
    game::game_manager::getInstance().set_store(
        game::saved_store::package_info,
        [] {
            const bool loaded = package_info::save_data::getInstance().load();
            package_manager::getInstance().refresh_today();
            return loaded;
        },
        [] { package_info::package_info_manager::getInstance().reset(); });
    // The server's purchase history replaces the lifetime counts; the
    // daily ones stay.
    user::user_connect_manager::set_purchase_history(
        [](const std::vector<user::user_connect_manager::purchase_count>& in_history) {
            package_info::package_info_manager& offers = package_info::package_info_manager::getInstance();
            offers.reset_purchase_count();
            for (const auto& bought : in_history) {
                const auto row = cash_goods::cash_goods_manager::getInstance().get_data_using_product_id(bought.product_id);
                if (!row) continue;
                offers.set_purchase_count_using_goods_type(
                    goods_id{row->goods_type()},
                    static_cast<std::int32_t>(std::min<std::int64_t>(bought.count, std::numeric_limits<std::int32_t>::max())));
            }
            package_info::save_data::getInstance().save();
        });
}

}  // namespace logic::shop
