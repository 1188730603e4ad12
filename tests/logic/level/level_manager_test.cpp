/*
 * Asks for the level-up popup with and without a popup handler; both calls return true.
 */
#include "logic/level/level_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using logic::level::level_manager;

TEST(level_manager, opens_the_costume_level_up_popup_once_the_popup_layer_is_there) {
    EXPECT_TRUE(level_manager::getInstance().show_levelup_popup());

    std::vector<unsigned> opened;
    level_manager::getInstance().set_popup_show([&opened](unsigned in_kind) { opened.push_back(in_kind); });
    EXPECT_TRUE(level_manager::getInstance().show_levelup_popup());
    EXPECT_EQ(std::vector<unsigned>{6}, opened);
    // The handler holds a reference to the local vector, so the shared manager must drop it before
    // the test ends.
    level_manager::getInstance().set_popup_show({});
}

}  // namespace
