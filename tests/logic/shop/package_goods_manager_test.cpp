/*
 * Checks the built-in contents of the shop packages and the lookups from a content type to its
 * reward and its name. The package's entries are flattened into pairs of type and count and
 * compared as one list, so a changed amount or a changed order fails the first test. The tests use
 * no fixture and need no set-up, as they read the singleton's built-in data and static lookups.
 */
#include "logic/shop/package_goods/package_goods_manager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "logic/reward/reward_enum.h"
#include "logic/shop/package_enum.h"

namespace logic::shop::package_goods {
namespace {

using e = package_enum;
using contents = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Goods without a package give an empty list instead of a null dereference, so a missing package
// shows up as a failed comparison.
contents of(goods_id in_goods) {
    contents list;
    const package_goods_data* data = package_goods_manager::getInstance().get_data(in_goods);
    if (!data) return list;
    for (const package_goods_detail_data& entry : data->data_vec()) list.emplace_back(entry.type(), entry.count());
    return list;
}

TEST(package_goods_manager_test, each_package_holds_its_built_in_list_in_grant_order) {
    EXPECT_EQ((contents{{e::PACKAGE_TYPE_RUBY, 20}, {e::PACKAGE_TYPE_ITEM_KIND3, 2}, {e::PACKAGE_TYPE_GOLD, 2000}}),
              of(shop_enum::TYPE_PACKAGE_FIRST));
    EXPECT_EQ((contents{{e::PACKAGE_TYPE_RUBY, 200}, {e::PACKAGE_TYPE_ITEM_ALL, 2}, {e::PACKAGE_TYPE_PICK_CARD_ABOVE_A, 1}}),
              of(shop_enum::TYPE_PACKAGE_VIP));
    EXPECT_EQ((contents{{e::PACKAGE_TYPE_RUBY, 20}, {e::PACKAGE_TYPE_HEART, 50}, {e::PACKAGE_TYPE_GOLD, 2000}}),
              of(shop_enum::TYPE_PACKAGE_HEART));
    EXPECT_EQ(4u, package_goods_manager::getInstance().get_data(shop_enum::TYPE_PACKAGE_CARD_PREMIUM)->detail_data_size());
    EXPECT_EQ((contents{{e::PACKAGE_TYPE_ITEM_THUNDER, 5}, {e::PACKAGE_TYPE_ITEM_BRIDGE, 5}, {e::PACKAGE_TYPE_ITEM_FIREWORK, 5}}),
              of(shop_enum::TYPE_PACKAGE_ITEM));
    EXPECT_EQ(nullptr, package_goods_manager::getInstance().get_data(shop_enum::TYPE_RUBY1));

    // A refused push adds no entry: after one refusal and one success the list holds one, so index
    // 0 answers and index 1 is null.
    package_goods_data data(193);
    EXPECT_FALSE(data.push(std::nullopt));
    EXPECT_TRUE(data.push(package_goods_detail_data(e::PACKAGE_TYPE_GOLD, 1)));
    EXPECT_NE(nullptr, data.get_detail_data(0));
    EXPECT_EQ(nullptr, data.get_detail_data(1));
    data.reset();
    EXPECT_EQ(0u, data.detail_data_size());
}

TEST(package_goods_manager_test, content_types_name_their_reward_or_none) {
    using reward::reward_enum;
    EXPECT_EQ(static_cast<std::int32_t>(reward_enum::TYPE_ITEM_TILE_MINUS),
              e::convert_to_reward_type(e::PACKAGE_TYPE_ITEM_TILE_MINUS));
    EXPECT_EQ(static_cast<std::int32_t>(reward_enum::TYPE_ITEM_TIME_STOP),
              e::convert_to_reward_type(e::PACKAGE_TYPE_ITEM_TIME_STOP));
    EXPECT_EQ(static_cast<std::int32_t>(reward_enum::TYPE_PICK_CARD_ABOVE_A),
              e::convert_to_reward_type(e::PACKAGE_TYPE_PICK_CARD_ABOVE_A));
    // The result is signed because -1 means that no single reward matches. Hearts give -1 as well,
    // although they are a package content of their own, so a caller has to handle -1 before using
    // the number as a reward type.
    for (const std::uint32_t none : {e::PACKAGE_TYPE_ITEM_KIND3, e::PACKAGE_TYPE_ITEM_ALL, e::PACKAGE_TYPE_HEART, 17u})
        EXPECT_EQ(-1, e::convert_to_reward_type(none)) << none;
    EXPECT_EQ("번개/폭죽/계단", e::get_name(e::PACKAGE_TYPE_ITEM_KIND3));
    EXPECT_EQ("모든 아이템", e::get_name(e::PACKAGE_TYPE_ITEM_ALL));
    EXPECT_EQ("", e::get_name(e::PACKAGE_TYPE_DRESS_VIKING));
    EXPECT_EQ("", e::get_name(17));
}

}  // namespace
}  // namespace logic::shop::package_goods
