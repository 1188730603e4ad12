/*
 * Checks that the coin table pays nothing until its file has loaded, then pays fixed amounts
 * regardless of the file's rows, and that tile numbers turn into the right coin kinds.
 */
#include "logic/coin/local_data.h"

#include <gtest/gtest.h>

#include "logic/coin/coin_enum.h"
#include "logic/table_file_fixture.h"

namespace {

using logic::coin::coin_enum;
using logic::coin::local_data;

class coin_table_test : public kolu_test::table_file_fixture {};

TEST_F(coin_table_test, the_gold_of_each_coin_kind_is_set_once_the_file_is_in_whatever_it_holds) {
    local_data& table = local_data::getInstance();
    EXPECT_EQ(0u, table.get_gold(coin_enum::TYPE_KING));
    // The row says 1000, yet the amounts below come out as 1, 3, 5 and 10, so loading only
    // switches them on. TYPE_NONE still pays 0 afterwards.
    ASSERT_EQ(report::loaded, load(table, local_data::FILENAME, R"([{"gold": 1000}])"));
    EXPECT_EQ(1u, table.get_gold(coin_enum::TYPE_NORMAL));
    EXPECT_EQ(3u, table.get_gold(coin_enum::TYPE_KING));
    EXPECT_EQ(5u, table.get_gold(coin_enum::TYPE_SET));
    EXPECT_EQ(10u, table.get_gold(coin_enum::TYPE_BOX));
    EXPECT_EQ(0u, table.get_gold(coin_enum::TYPE_NONE));
}

TEST(coin_enum_test, only_the_four_loose_coins_have_a_kind) {
    EXPECT_EQ(coin_enum::TYPE_NORMAL, coin_enum::convert_type_from_tile_enum(26));
    EXPECT_EQ(coin_enum::TYPE_BOX, coin_enum::convert_type_from_tile_enum(29));
    // A boxed king coin pays only once folded to the coin it holds.
    EXPECT_EQ(coin_enum::TYPE_NONE, coin_enum::convert_type_from_tile_enum(30));
    EXPECT_EQ(coin_enum::TYPE_NONE, coin_enum::convert_type_from_tile_enum(1));
}

}  // namespace
