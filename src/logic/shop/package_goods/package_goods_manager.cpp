/*
 * Turns the constant contents table into one package_goods_data per goods type when the manager is
 * built, then answers lookups from that map. Nothing here changes the map afterwards, so the
 * pointers get_data returns stay valid as long as the manager lives.
 */
#include "logic/shop/package_goods/package_goods_manager.h"

#include <initializer_list>
#include <memory>
#include <utility>

#include "common_lib/owner/owners.h"
#include "logic/shop/package_enum.h"

namespace logic::shop::package_goods {

namespace {
using e = package_enum;
using entry = std::pair<std::uint32_t, std::uint32_t>;

// One row of the built-in table; each content is a pair of content type and count, in the order it
// is to be granted.
struct goods_list {
    goods_id goods;
    std::initializer_list<entry> contents;
};

// What each package holds, as its picture shows it.
const std::initializer_list<goods_list> LISTS = {
    {shop_enum::TYPE_PACKAGE_FIRST, {{e::PACKAGE_TYPE_RUBY, 20}, {e::PACKAGE_TYPE_ITEM_KIND3, 2}, {e::PACKAGE_TYPE_GOLD, 2000}}},
    {shop_enum::TYPE_PACKAGE_VIP,
     {{e::PACKAGE_TYPE_RUBY, 200}, {e::PACKAGE_TYPE_ITEM_ALL, 2}, {e::PACKAGE_TYPE_PICK_CARD_ABOVE_A, 1}}},
    {shop_enum::TYPE_PACKAGE_HEART, {{e::PACKAGE_TYPE_RUBY, 20}, {e::PACKAGE_TYPE_HEART, 50}, {e::PACKAGE_TYPE_GOLD, 2000}}},
    {shop_enum::TYPE_PACKAGE_CARD_NORMAL,
     {{e::PACKAGE_TYPE_RUBY, 20}, {e::PACKAGE_TYPE_PICK_CARD_RARE, 2}, {e::PACKAGE_TYPE_PICK_CARD_NORMAL, 5}}},
    {shop_enum::TYPE_PACKAGE_CARD_PREMIUM,
     {{e::PACKAGE_TYPE_RUBY, 100},
      {e::PACKAGE_TYPE_PICK_CARD_RARE, 3},
      {e::PACKAGE_TYPE_PICK_CARD_NORMAL, 10},
      {e::PACKAGE_TYPE_PICK_CARD_ABOVE_A, 1}}},
    {shop_enum::TYPE_PACKAGE_ITEM,
     {{e::PACKAGE_TYPE_ITEM_THUNDER, 5}, {e::PACKAGE_TYPE_ITEM_BRIDGE, 5}, {e::PACKAGE_TYPE_ITEM_FIREWORK, 5}}},
};
}  // namespace

// Goods without a row in the table get no map entry, which get_data reports as null.
package_goods_manager::package_goods_manager(guard) {
    for (const goods_list& list : LISTS) {
        package_goods_data data(to_number(list.goods));
        // Pushing in table order keeps the grant order: the first package yields 20 rubies, then
        // the booster group with 2, then 2000 gold.
        for (const auto& [type, count] : list.contents) data.push(package_goods_detail_data(type, count));
        // emplace keeps an existing entry, so of two rows for the same goods only the first would
        // count.
        data_.emplace(list.goods, std::move(data));
    }
}

package_goods_manager& package_goods_manager::getInstance() {
    return common_lib::owner::application().get<package_goods_manager>(
        [] { return std::make_unique<package_goods_manager>(guard{}); });
}

const package_goods_data* package_goods_manager::get_data(goods_id in_type) const {
    const auto found = data_.find(in_type);
    return data_.end() == found ? nullptr : &found->second;
}

}  // namespace logic::shop::package_goods
