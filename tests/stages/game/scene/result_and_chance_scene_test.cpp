// The result and revival layers of the game screen: both are visible and
// empty when made; the result layer's hide and the revival layer's clear
// make them invisible, the revival layer's hide leaves it visible. The
// result layer makes its success form on the first show and drops it with
// the next hide.
#include <gtest/gtest.h>

#include "logic/game/game_end_data.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/game_data.h"
#include "stages/game/result/fail/form_fail_gpu.h"
#include "stages/game/result/revival/chance_abstract.h"
#include "stages/game/result/run_record.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/scene/result_scene.h"

namespace {

// The layers are driven directly, without a phone or a display, since visibility, children and
// getters can be read without drawing. Both layers make a form on the first show, attach it as a
// child and hand out the same one on later shows. They differ in what ends that form: either hide
// or clear for the result layer, only clear for the revival layer. Every test reads the getter,
// the parent or child count and the visibility together, so that a form left attached or a stale
// getter is noticed.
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

TEST(result_and_chance_scene_test, the_success_form_is_made_once_per_life_and_hide_destroys_it) {
    stages::game::scene::result_scene results;
    // A new layer is already visible, so it is hidden first; otherwise the check after the show
    // would pass even if the show did not turn it on.
    results.hide();
    auto record = std::make_shared<logic::game::game_end_data>();
    EXPECT_TRUE(results.show_result_success(record));
    EXPECT_TRUE(results.visible());
    auto* first = results.result_success();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(&results, first->parent());
    EXPECT_TRUE(results.show_result_success(record));
    EXPECT_EQ(first, results.result_success()) << "the form is reused while the layer lives";
    EXPECT_EQ(1, results.num_children());

    EXPECT_TRUE(results.hide());
    // The form is destroyed here, so the old pointer is not compared again. A new form could also
    // get the same address, which is why the next show is checked only for having a form at all.
    EXPECT_EQ(nullptr, results.result_success());
    EXPECT_EQ(0, results.num_children());
    EXPECT_TRUE(results.show_result_success(record));
    EXPECT_NE(nullptr, results.result_success()) << "a new form after the hide";
    // Clear destroys the form as hide does, but leaves the layer visible with nothing in it.
    EXPECT_TRUE(results.clear());
    EXPECT_EQ(nullptr, results.result_success());
    EXPECT_TRUE(results.visible()) << "a clear keeps the visibility";
}

TEST(result_and_chance_scene_test, the_fail_form_is_made_once_per_life_and_clear_or_hide_drops_it) {
    stages::game::scene::result_scene results;
    results.hide();
    auto run = std::make_shared<stages::game::game_data>();
    EXPECT_TRUE(results.show_result_fail(run));
    EXPECT_TRUE(results.visible());
    auto* first = results.result_fail();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(&results, first->parent());
    EXPECT_TRUE(results.show_result_fail(run));
    EXPECT_EQ(first, results.result_fail()) << "the form is reused while the layer lives";
    // Showing the success form does not remove the fail form, so the layer then holds two
    // children, and the one hide below has to drop both.
    EXPECT_TRUE(results.show_result_success(std::make_shared<logic::game::game_end_data>()));
    EXPECT_EQ(2, results.num_children()) << "both forms stand in the layer";

    EXPECT_TRUE(results.hide());
    EXPECT_EQ(nullptr, results.result_fail());
    EXPECT_EQ(0, results.num_children());
    EXPECT_TRUE(results.show_result_fail(run));
    EXPECT_NE(nullptr, results.result_fail()) << "a new form after the hide";
    EXPECT_TRUE(results.clear());
    EXPECT_EQ(nullptr, results.result_fail());
}

TEST(result_and_chance_scene_test, the_revival_offer_is_made_once_and_kept_by_hide_until_clear) {
    stages::game::scene::chance_scene offers;
    // The clear makes the layer invisible, so the visibility checked after the show comes from
    // show_revival itself.
    offers.clear();
    auto run = std::make_shared<stages::game::game_data>();
    const auto record = stages::game::result::run_record::make(run);
    EXPECT_TRUE(offers.show_revival(record));
    EXPECT_TRUE(offers.visible());
    auto first = offers.revival();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(&offers, first->parent());
    // The layer stays visible and keeps its child through this hide, so the next show finds the
    // offer already made and adds no second one.
    EXPECT_TRUE(offers.hide());
    EXPECT_TRUE(offers.show_revival(record));
    EXPECT_EQ(first, offers.revival()) << "a hide keeps the offer for the next show";
    EXPECT_EQ(1, offers.num_children());
    // Only this clear ends the offer: the getter goes null, the child is detached and the layer
    // turns invisible.
    EXPECT_TRUE(offers.clear());
    EXPECT_EQ(nullptr, offers.revival());
    EXPECT_EQ(0, offers.num_children());
    EXPECT_FALSE(offers.visible());
}

}  // namespace
