#include "logic/ticket_shop/local_data.h"

#include <gtest/gtest.h>

#include "logic/table_file_fixture.h"

namespace {

using logic::ticket_shop::local_data;

class ticket_shop_table_test : public kolu_test::table_file_fixture {
protected:
    local_data& table_ = local_data::getInstance();
};

// A roll equal to a running sum goes to the next prize; a prize of
// chance 0 is never drawn; past the total nothing is.
TEST_F(ticket_shop_table_test, the_draw_walks_the_running_sums_of_the_chances) {
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([
        {"i": 0, "g": 0, "c": 500, "p": 30},
        {"i": 1, "g": 2, "c": 3, "p": 30},
        {"i": 2, "g": 9, "c": 1, "p": 0},
        {"i": 3, "g": 1, "c": 5, "p": 30}
    ])"));
    const std::pair<double, int> cases[] = {{0, 0}, {29.99, 0}, {30, 1}, {59.99, 1}, {60, 3}, {89.99, 3}, {90, -1}};
    for (const auto& [roll, index] : cases) EXPECT_EQ(index, table_.pick_index_for_roll(roll)) << roll;
    for (int spin = 0; spin < 200; ++spin) EXPECT_NE(2, table_.get_random_pick_index());
    ASSERT_NE(nullptr, table_.get_data_using_index(3));
    EXPECT_EQ(5u, table_.get_data_using_index(3)->reward_count());
    EXPECT_EQ(nullptr, table_.get_data_using_index(8));
}

TEST_F(ticket_shop_table_test, the_servers_table_replaces_the_file_and_keeps_whole_percents) {
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([{"i": 0, "g": 0, "c": 1, "p": 100}])"));
    EXPECT_TRUE(table_.load_using_server({"0", "0", "21", "10", "750", "1", "0", "300", "1000", "2", "4"}));
    ASSERT_EQ(2u, table_.data().size()) << "the partial third group is dropped";
    EXPECT_EQ(7, table_.data()[0].probability());
    EXPECT_EQ(21u, table_.data()[0].reward_index());
    EXPECT_EQ(10, table_.data()[1].probability());

    for (const std::vector<std::string>& refused : std::vector<std::vector<std::string>>{
             {""}, {"0"}, {"0", "0", "21", "ten", "750"}, {"0", "0", "21", "10", "-5"}}) {
        EXPECT_FALSE(table_.load_using_server(refused));
        EXPECT_EQ(2u, table_.data().size()) << "a malformed answer changes nothing";
    }
}

// The shipped table keeps what the wheel relies on: eight prizes, the
// prize at place k of index k, chances adding up to 100, and only types
// the message box can keep.
TEST_F(ticket_shop_table_test, the_shipped_table_fills_the_wheel) {
    ASSERT_EQ(report::loaded,
              load(table_, local_data::FILENAME,
                   kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/ticket_shop.json")));
    ASSERT_EQ(8u, table_.data().size());
    double total = 0;
    for (std::size_t place = 0; place < 8; ++place) {
        const auto& prize = table_.data()[place];
        EXPECT_EQ(place, prize.index());
        EXPECT_GT(prize.reward_count(), 0u);
        EXPECT_TRUE(prize.reward_index() != 10 && prize.reward_index() != 11 && prize.reward_index() != 13);
        total += prize.probability();
    }
    EXPECT_DOUBLE_EQ(100, total);
}

}  // namespace
