// The effect layer: its layers built in drawing order on the first
// attachment, the gain-item layer lifted into the HUD above every widget,
// touches falling through to the board, and the teardown.
#include "stages/game/scene/effect_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/display/image.h"
#include "stages/game/effect/attack_effect.h"
#include "stages/game/effect/coin_effect.h"
#include "stages/game/effect/dust.h"
#include "stages/game/effect/gain_item_effect.h"
#include "stages/game/effect/pet_effect.h"
#include "stages/game/effect/pop_effect.h"
#include "stages/game/effect/score_effect.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/game_ui/hud/chase_gauge/chase_gauge.h"
#include "stages/game/scene/scene_stand.h"

namespace {

using stages::game::scene::effect_scene;

class effect_scene_test : public scene_test::scene_stand {
protected:
    ~effect_scene_test() override { effects_->clear(); }

    // The board, then the HUD layer, then the effect layer, as the game
    // screen builds them.
    void build_layers() {
        // The board is a single pixel stretched over the whole design space, so a touch at any
        // point of the screen can land on it.
        board_->set_width(768);
        board_->set_height(1366);
        phone_.stage().add_child(board_);
        build_hud();
        // The effects are attached last, when the HUD is there to take the gain-item layer, but
        // index 1 puts them below the HUD, which moves up by one place.
        phone_.stage().add_child_at(effects_, 1);
    }

    std::shared_ptr<rt::image> board_ =
        std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, 0xFF3B2A4A)));
    std::shared_ptr<effect_scene> effects_ = std::make_shared<effect_scene>(stage_);
};

TEST_F(effect_scene_test, the_layers_are_drawn_in_order_and_the_gain_item_layer_tops_the_hud) {
    build_layers();
    const std::vector<const rt::display_object*> order = {
        effects_->coin_effect(), effects_->score_effect(), effects_->tile_effect(), effects_->attack_effect(),
        effects_->pop_effect(),  effects_->pet_effect(),   effects_->dust()};
    // The gain-item layer is missing from this list because its parent is the HUD, so seven
    // children are expected and not eight.
    ASSERT_EQ(static_cast<int>(order.size()), effects_->num_children());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], effects_->child_at(static_cast<int>(i)).get()) << "layer " << i;
    EXPECT_FALSE(effects_->dust()->visible()) << "hidden right after it is made";

    ASSERT_NE(nullptr, effects_->gain_item_effect());
    EXPECT_EQ(hud_.get(), effects_->gain_item_effect()->parent());
    // The chase gauge is the last widget the HUD builds, so finding it right below the top shows
    // that nothing lies between the widgets and the gain-item layer.
    const int top = hud_->num_children() - 1;
    EXPECT_EQ(effects_->gain_item_effect(), hud_->child_at(top).get());
    EXPECT_EQ(hud_->chase_gauge(), hud_->child_at(top - 1).get()) << "above the last widget";
}

TEST_F(effect_scene_test, touches_on_the_effects_reach_the_board) {
    build_layers();
    auto burst = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(200, 200, 0xFFFFFFFF)));
    // The picture covers x 300 to 500 and y 600 to 800, so the touch at (400, 700) falls in its
    // middle and still has to reach the board.
    burst->set_position(300, 600);
    effects_->tile_effect()->add_child(burst);
    // The HUD lies above the effects, so its bars are hidden first, and the 600 ms let the top bar
    // finish sliding out.
    hud_->set_visible_ui(false);
    phone_.step_ms(600);
    EXPECT_EQ(board_.get(), phone_.stage().hit_test({400, 700}));
}

TEST_F(effect_scene_test, clear_detaches_every_layer_the_gain_item_layer_from_the_hud_too) {
    build_layers();
    // One is taken off for the gain-item layer, which leaves the number of the HUD's own widgets
    // to compare with after the clear.
    const int widgets = hud_->num_children() - 1;
    EXPECT_TRUE(effects_->clear());
    EXPECT_EQ(0, effects_->num_children());
    EXPECT_EQ(widgets, hud_->num_children());
    for (const void* each : std::vector<const void*>{
             effects_->coin_effect(), effects_->score_effect(), effects_->tile_effect(), effects_->attack_effect(),
             effects_->gain_item_effect(), effects_->pet_effect(), effects_->pop_effect(), effects_->dust()})
        EXPECT_EQ(nullptr, each);
    // A second clear finds no layer left and still returns true.
    EXPECT_TRUE(effects_->clear());
}

TEST_F(effect_scene_test, without_a_hud_layer_the_gain_item_layer_is_kept_unattached) {
    phone_.stage().add_child(effects_);
    ASSERT_NE(nullptr, effects_->gain_item_effect());
    EXPECT_EQ(nullptr, effects_->gain_item_effect()->parent());
}

}  // namespace
