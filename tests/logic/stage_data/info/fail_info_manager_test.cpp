/*
 * Drives the shared manager that counts failures in a row and item uses. A failure carries no
 * stage of its own, so the fixture makes one current first and then counts. The counters live in a
 * singleton and outlast a fixture, so the first test needs a manager that has counted nothing yet.
 */
#include "logic/stage_data/info/fail_info_manager.h"

#include <gtest/gtest.h>

#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/stage_data_manager.h"

namespace {

using logic::stage_data::info::fail_info_manager;
using logic::stage_data::stage_data_manager;

struct fail_info_test : ::testing::Test {
    fail_info_manager& fails = fail_info_manager::getInstance();
    logic::stage_data::data::stage_data stage_7;
    logic::stage_data::data::stage_data stage_9;

    fail_info_test() {
        stage_7.set_index(7);
        stage_9.set_index(9);
    }
    // This body runs before the members are destroyed, so the current stage never points at a dead
    // stage_7 or stage_9.
    ~fail_info_test() override { stage_data_manager::getInstance().set_current_stage(nullptr); }

    bool fail_on(logic::stage_data::data::stage_data* in_stage) {
        stage_data_manager::getInstance().set_current_stage(in_stage);
        return fails.add_fail_count();
    }
};

TEST_F(fail_info_test, failures_count_in_a_row_per_stage) {
    EXPECT_FALSE(fail_on(nullptr));
    EXPECT_EQ(0u, fails.fail_count());
    EXPECT_EQ(-1, fails.prev_fail_stage_index());

    for (int run = 0; run < 3; ++run) ASSERT_TRUE(fail_on(&stage_7));
    EXPECT_EQ(3u, fails.fail_count());
    EXPECT_EQ(7, fails.prev_fail_stage_index());
    ASSERT_TRUE(fail_on(&stage_9));
    EXPECT_EQ(1u, fails.fail_count());
    EXPECT_EQ(9, fails.prev_fail_stage_index());
    // Without a current stage nothing is counted, and the 1 already counted for stage 9 stays.
    EXPECT_FALSE(fail_on(nullptr));
    EXPECT_EQ(1u, fails.fail_count());

    fails.use_item(3);
    fails.reset();
    EXPECT_EQ(0u, fails.fail_count());
    EXPECT_EQ(-1, fails.prev_fail_stage_index());
    EXPECT_EQ(0u, fails.use_item_count(3));
    // After a reset the same stage starts again at 1.
    ASSERT_TRUE(fail_on(&stage_9));
    EXPECT_EQ(1u, fails.fail_count());
}

TEST_F(fail_info_test, item_uses_count_until_emptied) {
    EXPECT_EQ(0u, fails.use_item_count(4));
    EXPECT_TRUE(fails.use_item(4));
    EXPECT_TRUE(fails.use_item(4));
    // Index 0 is an item like the others, with a count of its own.
    EXPECT_TRUE(fails.use_item(0));
    EXPECT_EQ(2u, fails.use_item_count(4));
    EXPECT_EQ(1u, fails.use_item_count(0));
    ASSERT_TRUE(fail_on(&stage_7));
    fails.reset_use_item();
    EXPECT_EQ(0u, fails.use_item_count(4));
    // Emptying the uses leaves the failures.
    EXPECT_EQ(1u, fails.fail_count());
}

}  // namespace
