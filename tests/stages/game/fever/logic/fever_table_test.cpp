/*
 * Loads small fever tables from JSON text into the singleton table and reads the rows back by
 * level, then checks that the fever manager hands its text-complete event to a listener. A row's
 * level is its position among the rows that are objects, counted from 0. Table and manager are
 * process-wide singletons, so a test here loads the rows or adds the listener it relies on.
 */
#include "stages/game/fever/logic/local_data.h"

#include <gtest/gtest.h>

#include "logic/table_file_fixture.h"
#include "stages/game/fever/logic/fever_manager.h"

namespace {

using stages::game::fever::logic::fever_manager;
using stages::game::fever::logic::local_data;

class fever_table_test : public kolu_test::table_file_fixture {
protected:
    local_data& table_ = local_data::getInstance();
};

TEST_F(fever_table_test, rows_are_levels_in_order_and_numbers_between_them_are_passed_over) {
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([
        {"d": 8, "m": "30", "ms": 500, "e": 1.5, "r": 40, "a3": 10, "a3c": 2, "a4": 20, "a4c": 4, "a5": 30,
         "a5c": 6, "a33": 40, "a33c": 8, "kc": 2.9, "kc5": 1, "cp": 10, "cp5": 11, "tp": 3, "tp5": 4},
        7,
        {"d": 9}
    ])"));
    // The bare 7 takes no level, so the two objects become levels 0 and 1; max_level is the
    // highest index, not the count.
    EXPECT_EQ(1u, table_.max_level());
    const auto* first = table_.get_data(0);
    ASSERT_NE(nullptr, first);
    EXPECT_DOUBLE_EQ(8, first->duration());
    EXPECT_EQ(30u, first->max_combo());
    EXPECT_EQ(500u, first->max_combo_score());
    EXPECT_DOUBLE_EQ(1.5, first->combo_interval());
    EXPECT_EQ(40u, first->gauge_decrease());
    EXPECT_EQ(10u + 2 + 20 + 4 + 30 + 6 + 40 + 8, first->tile3_base() + first->tile3_plus() + first->tile4_base() +
                                                     first->tile4_plus() + first->tile5_base() + first->tile5_plus() +
                                                     first->tile33_base() + first->tile33_plus());
    EXPECT_DOUBLE_EQ(2.9, first->make_coin1_ratio());
    EXPECT_DOUBLE_EQ(11, first->make_tile5_coin2_ratio());
    EXPECT_DOUBLE_EQ(4, first->make_tile5_coin3_ratio());
    // A missing length or combo time reads 0, never a fever that does not end.
    ASSERT_NE(nullptr, table_.get_data(1));
    EXPECT_DOUBLE_EQ(0, table_.get_data(1)->combo_interval());
    EXPECT_EQ(nullptr, table_.get_data(2));

    // Every load reads the file again.
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"({"a": {"d": 3}})"));
    // A keyed object serves as a table too: its one row becomes level 0, and the two earlier rows
    // are gone.
    EXPECT_EQ(0u, table_.max_level());
    EXPECT_DOUBLE_EQ(3, table_.get_data(0)->duration());
}

TEST(fever_manager_test, the_fever_word_tells_when_it_has_played) {
    int told = 0;
    // sub is declared after told and so destroyed before it; the listener writes to told by
    // reference.
    rt::subscription sub = fever_manager::getInstance().add_listener(fever_manager::EVENT_FEVER_TEXT_COMPLETE,
                                                                     [&told](rt::event&) { ++told; });
    // No loop turn follows, so the listener has to run inside this call for told to be 1.
    fever_manager::getInstance().dispatch_fever_text_complete();
    EXPECT_EQ(1, told);
}

}  // namespace
