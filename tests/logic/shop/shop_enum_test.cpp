/*
 * Pins the number arithmetic between goods ids and the costume sets, booster items and survival
 * levels they stand for. The tables are walked in both directions where a reverse conversion
 * exists, and the ids just outside each range must give the "nothing" value of that conversion.
 */
#include "logic/shop/shop_enum.h"

#include <gtest/gtest.h>

namespace logic::shop {
namespace {

// Expected wherever a conversion to goods finds none; in the booster table it also marks an item
// without revival goods.
constexpr std::uint32_t NONE = 999;

TEST(shop_enum_test, costume_sets_and_their_goods_convert_both_ways) {
    struct row {
        std::uint32_t set;
        std::uint32_t ruby_goods;
        std::uint32_t gold_goods;
    };
    // Each set takes two neighbouring ids, ruby first: set 3 has 98 + 2 * 3 = 104 for ruby and 105
    // for gold.
    for (const row& r : {row{1, 100, 101}, row{2, 102, 103}, row{3, 104, 105}, row{4, 106, 107}}) {
        EXPECT_EQ(to_number(shop_enum::convert_full_set_type_to_shop_type(r.set, shop_enum::PAY_TYPE_RUBY)), r.ruby_goods);
        EXPECT_EQ(to_number(shop_enum::convert_full_set_type_to_shop_type(r.set, shop_enum::PAY_TYPE_GOLD)), r.gold_goods);
        EXPECT_EQ(shop_enum::convert_shop_type_to_dress_index(goods_id{r.ruby_goods}), r.set);
        EXPECT_EQ(shop_enum::convert_shop_type_to_dress_index(goods_id{r.gold_goods}), r.set);
    }
    EXPECT_EQ(to_number(shop_enum::convert_full_set_type_to_shop_type(1, shop_enum::PAY_TYPE_CASH)), NONE);
    EXPECT_EQ(to_number(shop_enum::convert_full_set_type_to_shop_type(0, 0)), NONE);
    EXPECT_EQ(to_number(shop_enum::convert_full_set_type_to_shop_type(5, 1)), NONE);
    // 99 and 108 border the costume range 100 to 107. The answer 0 is free to mean "no set"
    // because sets count from 1.
    for (std::uint32_t id : {99u, 108u, 999u}) EXPECT_EQ(shop_enum::convert_shop_type_to_dress_index(goods_id{id}), 0u);
}

TEST(shop_enum_test, booster_items_map_to_their_packs_group_and_revival_goods) {
    struct row {
        std::uint32_t item;
        std::uint32_t first_pack;
        std::uint32_t group;
        std::uint32_t revival_goods;
    };
    // The group id isn't at a fixed distance from the packs: item 7 has packs 30 to 32 and group
    // 34, item 2 has packs 70 to 72 and group 73.
    for (const row& r : {row{0, 50, 54, 169}, row{2, 70, 73, NONE}, row{3, 80, 83, NONE}, row{7, 30, 34, 167},
                         row{9, 40, 44, 168}, row{10, 60, 63, NONE}}) {
        for (std::uint32_t step = 0; step < 3; ++step) {
            const goods_id pack = shop_enum::convert_shop_item_index(r.item, step);
            EXPECT_EQ(to_number(pack), r.first_pack + step) << r.item;
            EXPECT_EQ(shop_enum::convert_shop_type_to_item_index(pack), r.item);
        }
        // A fourth step must not run on into the next id: for item 2, 70 + 3 would be 73, its
        // group.
        EXPECT_EQ(to_number(shop_enum::convert_shop_item_index(r.item, 3)), NONE) << r.item;
        EXPECT_EQ(to_number(shop_enum::convert_shop_item_all_index(r.item)), r.group) << r.item;
        EXPECT_EQ(to_number(shop_enum::convert_shop_revival_item_index(r.item)), r.revival_goods) << r.item;
        if (r.revival_goods != NONE) {
            EXPECT_EQ(shop_enum::convert_shop_type_to_item_index(goods_id{r.revival_goods}), r.item);
        }
    }
    for (std::uint32_t item : {1u, 4u, 8u, 11u}) {
        EXPECT_EQ(to_number(shop_enum::convert_shop_item_index(item, 0)), NONE) << item;
        EXPECT_EQ(to_number(shop_enum::convert_shop_item_all_index(item)), NONE) << item;
    }
    // Gaps and group ids such as 34 belong to no single item. The answer has to be ITEM_NONE and
    // not 0, since 0 is a real item with packs from 50.
    for (std::uint32_t id : {33u, 34u, 53u, 90u, 166u, 999u})
        EXPECT_EQ(shop_enum::convert_shop_type_to_item_index(goods_id{id}), shop_enum::ITEM_NONE) << id;
}

TEST(shop_enum_test, survival_levels_two_to_eight_have_goods) {
    // Level 2 gives 120 and level 8 gives 126; levels 1 and 9 fall outside.
    for (std::uint32_t level = 2; level <= 8; ++level)
        EXPECT_EQ(to_number(shop_enum::convert_shop_survival_lv_index(level)), 118 + level);
    EXPECT_EQ(to_number(shop_enum::convert_shop_survival_lv_index(1)), NONE);
    EXPECT_EQ(to_number(shop_enum::convert_shop_survival_lv_index(9)), NONE);
}

}  // namespace
}  // namespace logic::shop
