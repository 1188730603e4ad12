// The mint-box ending of a story stage on the real game screen: the box
// falls in as the heroine walks off past y 400, question marks pop over
// the companions 0.05 s apart, she turns back and walks down to y 550,
// and a second later the popup opens and the box is gone.
#include <gtest/gtest.h>

#include "stages/game/state/game_end/walk_fixture.h"
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"
#include "stages/game/state/game_end/reward_mint/state_fall_gift_box.h"
#include "stages/game/state/game_end/reward_mint/state_go_to_gift_box.h"
#include "stages/game/state/game_end/state_move_succ_hero.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using logic::reward::reward_enum;
using stages::game::state::game_end::reward::state_show_reward_popup;
using stages::game::state::game_end::reward_mint::state_fall_gift_box;
using stages::game::state::game_end::reward_mint::state_go_to_gift_box;

struct mint_box_test : walk_test::walk_fixture {};

TEST_F(mint_box_test, the_box_falls_behind_her_she_walks_back_to_it_and_the_popup_opens) {
    ASSERT_NO_FATAL_FAILURE(open_at_goal(true, std::nullopt));
    // As a story ending places it: mint, hidden until it falls.
    scene().set_reward(reward_of(reward_enum::TYPE_RUBY, 5), true, true);
    EXPECT_FALSE(box().visible());
    enter(stages::game::state::game_end::state_move_succ_hero::getInstance());
    ASSERT_GE(frames_to([] { return in_state(state_fall_gift_box::getInstance()); }), 0);
    EXPECT_TRUE(box().visible());
    EXPECT_EQ(stages::game::game_end::obj::gift_box::TEXTURE_MINT, box().box_texture());

    // Over the companions only, 0.05 s apart.
    const auto marks = questions();
    ASSERT_EQ(2u, marks.size());
    EXPECT_GT(marks[0]->scale_x(), 0);
    EXPECT_EQ(0, marks[1]->scale_x());
    frames(3);
    EXPECT_GT(marks[1]->scale_x(), 0);

    // A second later she faces the player and walks back down.
    const double top_y = heroine().y();
    const int falling = frames_to([] { return !in_state(state_fall_gift_box::getInstance()); });
    EXPECT_NEAR(60 - 3, falling, 1);
    EXPECT_DOUBLE_EQ(top_y, heroine().y());
    auto& back = state_go_to_gift_box::getInstance();
    ASSERT_TRUE(in_state(back));
    ASSERT_GE(frames_to([&] { return back.is_stopped(); }), 0);
    EXPECT_GT(heroine().y(), 550);
    EXPECT_LT(heroine().y(), 550 + 4);
    // Her own question mark.
    ASSERT_EQ(1u, questions().size());
    EXPECT_TRUE(box().visible());

    const int waiting = frames_to([&] { return !in_state(back); });
    EXPECT_NEAR(60, waiting, 1);
    EXPECT_TRUE(in_state(state_show_reward_popup::getInstance()));
    EXPECT_FALSE(box().visible());
    EXPECT_FALSE(scene().reward_data().has_value());
    expect_popup_with(reward_of(reward_enum::TYPE_RUBY, 5));
}

}  // namespace
