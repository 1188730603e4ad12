// The result and revival layers of the game screen, which hold no form or
// offer yet: both are visible and empty when made; the result layer's hide
// and the revival layer's clear make them invisible, the revival layer's
// hide leaves it visible.
#include <gtest/gtest.h>

#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/result_scene.h"

namespace {

TEST(result_and_chance_scene_test, hide_and_clear_leave_each_layer_as_its_lifecycle_says) {
    stages::game::scene::result_scene results;
    EXPECT_TRUE(results.visible());
    EXPECT_TRUE(results.clear());
    EXPECT_TRUE(results.visible()) << "a clear keeps the visibility";
    EXPECT_TRUE(results.hide());
    EXPECT_FALSE(results.visible());
    EXPECT_EQ(0, results.num_children());

    stages::game::scene::chance_scene offers;
    EXPECT_TRUE(offers.visible());
    EXPECT_TRUE(offers.hide());
    EXPECT_TRUE(offers.visible()) << "a hide only asks the offers";
    EXPECT_TRUE(offers.clear());
    EXPECT_FALSE(offers.visible());
}

}  // namespace
