/*
 * Compares the goods catalogue with expected values in two ways. A sample of rows is checked field
 * by field, and then the whole id range below 1000 is scanned for which ids have a row at all. The
 * last checks cover what the shorthand getters answer for an id without a row.
 */
#include "logic/shop/shop_item_data_manager.h"

#include <gtest/gtest.h>

#include <set>

namespace logic::shop {
namespace {

shop_item_data_manager& catalogue() { return shop_item_data_manager::getInstance(); }

// A desktop build takes the Android price set.
TEST(shop_item_data_manager_test, rows_carry_the_android_set_on_a_desktop_build) {
    struct row {
        std::uint32_t id;
        const char* name;
        const char* tex_name;
        double cost;
        double value;
        std::uint32_t pay_type;
        std::uint32_t group;
        std::uint32_t category;
        double shown_bonus;
    };
    // The sample mixes pay types, groups and categories. Rows 106 and 107 are one costume set at
    // two prices, 240 in pay type 0 and 40000 in pay type 1. A group of 999 means the goods belong
    // to none, and a bare "item/" is the expected texture name where no image is named.
    for (const row& r : {row{10, "골드1", "item/gold1", 15, 4000, 0, 202, 3, 0},
                         row{15, "골드6", "item/gold6", 750, 200000, 0, 202, 3, 0},
                         row{22, "별사탕3", "item/ruby3", 10, 52, 2, 203, 4, 2},
                         row{7, "하트6", "item/heart6", 150, 50, 0, 209, 13, 0},
                         row{32, "폭죽3", "item/", 150, 15, 0, 34, 5, 5},
                         row{42, "다리3", "item/", 12000, 10, 1, 44, 5, 2},
                         row{61, "타일_줄이기2", "item/", 36, 3, 0, 63, 5, 0},
                         row{72, "타임_스탑3", "item/", 16000, 10, 1, 73, 5, 2},
                         row{93, "고급_뽑기권 연속", "item/", 8, 1, 0, 999, 8, 0},
                         row{96, "랜덤박스_다시", "item/", 450, 1, 1, 999, 12, 0},
                         row{106, "드레스_기사_별사탕", "item/", 240, 1, 0, 204, 7, 0},
                         row{107, "드레스_기사_골드", "item/", 40000, 1, 1, 205, 7, 0},
                         row{126, "무한모드_레벨8", "item/", 150, 1, 0, 208, 11, 0},
                         row{153, "부활하기8_10 이후", "item/", 10, 1, 0, 206, 9, 0},
                         row{161, "부활_이동_조금_80%_이상", "item/", 18, 1, 0, 206, 9, 0},
                         row{163, "부활_이동_많이_50%", "item/", 9, 1, 0, 206, 9, 0},
                         row{168, "부활하기_계단", "item/", 10, 1, 0, 207, 6, 0},
                         row{190, "하트_패키지", "item/", 2, 1, 2, 999, 10, 0},
                         row{196, "VIP_패키지", "item/", 28, 1, 2, 999, 10, 0},
                         row{182, "챕터4 입장", "item/", 10, 1, 0, 999, 14, 0}}) {
        const shop_item_data* data = catalogue().get_data(goods_id{r.id});
        // Stops the test here on a missing row, because the pointer is read in the lines that
        // follow.
        ASSERT_NE(data, nullptr) << r.id;
        EXPECT_EQ(to_number(data->type()), r.id);
        EXPECT_EQ(data->name(), r.name) << r.id;
        EXPECT_EQ(data->tex_name(), r.tex_name) << r.id;
        // Exact comparison of doubles holds because the prices and values in the table are whole
        // numbers.
        EXPECT_EQ(data->cost(), r.cost) << r.id;
        EXPECT_EQ(data->value(), r.value) << r.id;
        EXPECT_EQ(data->pay_type(), r.pay_type) << r.id;
        EXPECT_EQ(to_number(data->all_type()), r.group) << r.id;
        EXPECT_EQ(data->category(), r.category) << r.id;
        EXPECT_EQ(data->showing_add_value(), r.shown_bonus) << r.id;
        EXPECT_EQ(data->label_type(), shop_enum::LABEL_TYPE_NONE);
    }
}

TEST(shop_item_data_manager_test, every_goods_id_has_a_row_and_no_group_id_has_one) {
    // Builds the full list of expected ids, 82 in all; goods added to or dropped from the
    // catalogue need the same change here.
    std::set<std::uint32_t> ids;
    // Three runs of six: 2 to 7, 10 to 15 and 20 to 25.
    for (std::uint32_t first : {2u, 10u, 20u}) for (std::uint32_t i = 0; i < 6; ++i) ids.insert(first + i);
    // Three packs for each booster item, so 30 to 32 are in while the group id 34 stays out.
    for (std::uint32_t first : {30u, 40u, 50u, 60u, 70u, 80u}) for (std::uint32_t i = 0; i < 3; ++i) ids.insert(first + i);
    for (std::uint32_t id : {90u, 91u, 92u, 93u, 95u, 96u, 166u, 167u, 168u, 169u, 180u, 181u, 182u}) ids.insert(id);
    for (std::uint32_t id = 100; id <= 107; ++id) ids.insert(id);
    for (std::uint32_t id = 120; id <= 126; ++id) ids.insert(id);
    // Leaves 150 to 153 and 158 to 165; the ids 154 to 157 must have no row.
    for (std::uint32_t id = 150; id <= 165; ++id)
        if (id < 154 || id > 157) ids.insert(id);
    for (std::uint32_t id : {190u, 191u, 192u, 193u, 195u, 196u}) ids.insert(id);
    // Fails both ways, on an expected id without a row and on a row nobody listed, which includes
    // the group ids 202 to 209 and the "none" id 999.
    for (std::uint32_t id = 0; id < 1000; ++id)
        EXPECT_EQ(catalogue().get_data(goods_id{id}) != nullptr, ids.count(id) == 1) << id;

    EXPECT_EQ(catalogue().get_data(shop_enum::TYPE_SHOP_GOLD_ALL), nullptr);
    // Id 1 has no row, yet the getters answer with defaults instead of failing: the ETC category,
    // cost 0 and an empty name. A cost of 0 alone therefore doesn't show that the goods exist.
    EXPECT_EQ(catalogue().get_category(goods_id{1}), shop_enum::CATEGORY_ETC);
    EXPECT_EQ(catalogue().get_cost(goods_id{1}), 0);
    EXPECT_EQ(catalogue().get_name(shop_enum::TYPE_NONE), "");
    EXPECT_EQ(catalogue().get_cost(shop_enum::TYPE_PICK_CARD_NORMAL), 1200);
}

}  // namespace
}  // namespace logic::shop
