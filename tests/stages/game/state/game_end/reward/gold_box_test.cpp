// The gold-box ending of a first clear on the real game screen: the
// heroine bumps into the box and slides back while pushing it up, the box
// becomes the reward's picture with question marks over her and her
// companions, she walks up to it with her companions closing in, and the
// new-item popup opens with the reward.
#include <gtest/gtest.h>

#include "stages/game/state/game_end/walk_fixture.h"
#include "stages/game/state/game_end/reward/state_go_to_reward.h"
#include "stages/game/state/game_end/reward/state_meet_gift_box.h"
#include "stages/game/state/game_end/reward/state_show_reward.h"
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using logic::reward::reward_enum;
using stages::game::state::game_end::reward::state_go_to_reward;
using stages::game::state::game_end::reward::state_meet_gift_box;
using stages::game::state::game_end::reward::state_show_reward;
using stages::game::state::game_end::reward::state_show_reward_popup;
using ui::popup::gpu::popup_enums;
using ui::popup::gpu::popup_manager;

struct gold_box_test : walk_test::walk_fixture {};

TEST_F(gold_box_test, she_bumps_into_the_box_and_slides_150_back_in_a_second_pushing_it_up) {
    ASSERT_NO_FATAL_FAILURE(open_at_goal(true, reward_of(reward_enum::TYPE_GOLD, 300)));
    const double box_y = box().y();
    EXPECT_DOUBLE_EQ(680, box_y);
    auto& meet = state_meet_gift_box::getInstance();
    enter(meet);
    ASSERT_GE(frames_to([&] { return meet.is_collided(); }), 0);
    const double bump_y = heroine().y();
    EXPECT_LE(bump_y + 50, box_y + 100);
    EXPECT_GT(bump_y + 50, box_y + 100 - 1000.0 / 60 - 0.01);
    EXPECT_EQ((std::vector<int>{300}), vibrated_);
    // Pushed down by the bump frame's step.
    const double push = box().y() - box_y;
    EXPECT_NEAR(1000.0 / 60, push, 2);

    const int back_frames = frames_to([&] { return !in_state(meet); });
    EXPECT_NEAR(60, back_frames, 1);
    EXPECT_TRUE(in_state(state_show_reward::getInstance()));
    // Frame by frame the speed law gives a little less than 150.
    EXPECT_NEAR(bump_y + 150, heroine().y(), 4);
    // The box rose as far as she slid back, less the bump's push.
    EXPECT_NEAR(box_y + push - (heroine().y() - bump_y), box().y(), 1e-6);
    EXPECT_EQ(1u, vibrated_.size());
}

TEST_F(gold_box_test, the_box_turns_into_the_reward_picture_and_question_marks_pop_a_tenth_apart) {
    ASSERT_NO_FATAL_FAILURE(open_at_goal(true, reward_of(reward_enum::TYPE_GOLD, 300)));
    enter(state_meet_gift_box::getInstance());
    ASSERT_GE(frames_to([] { return in_state(state_show_reward::getInstance()); }), 0);
    const double box_x = box().x();
    const double box_y = box().y();
    EXPECT_FALSE(box().visible());
    // Over her, then over the left and the right companion.
    const auto marks = questions();
    ASSERT_EQ(3u, marks.size());
    const std::pair<double, double> places[] = {{heroine().x(), heroine().y()},
                                                {companion(0).x(), companion(0).y()},
                                                {companion(1).x(), companion(1).y()}};
    const auto grown = [&] {
        std::vector<bool> out;
        for (const auto& each : marks) out.push_back(each->scale_x() > 0);
        return out;
    };
    frames(3);
    EXPECT_EQ((std::vector<bool>{true, false, false}), grown());
    frames(6);
    EXPECT_EQ((std::vector<bool>{true, true, false}), grown());
    frames(6);
    EXPECT_EQ((std::vector<bool>{true, true, true}), grown());
    // Once grown, each stands 60 right of and 65 above its figure.
    frames(30);
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) frames(6);
        EXPECT_DOUBLE_EQ(1, marks[i]->scale_x()) << i;
        EXPECT_DOUBLE_EQ(places[i].first + 60, marks[i]->x()) << i;
        EXPECT_DOUBLE_EQ(places[i].second - 65, marks[i]->y()) << i;
    }

    // The picture, loaded, where the box was and 100 wide.
    ASSERT_GE(frames_to([] { return nullptr != scene().img_reward(); }, 120), 0);
    const auto& picture = *scene().img_reward();
    EXPECT_DOUBLE_EQ(box_x, picture.x());
    EXPECT_DOUBLE_EQ(box_y, picture.y());
    EXPECT_NEAR(100, picture.width(), 1e-6);
    EXPECT_TRUE(picture.visible());
}

TEST_F(gold_box_test, she_walks_up_to_the_reward_and_the_popup_opens_with_it) {
    ASSERT_NO_FATAL_FAILURE(open_at_goal(true, reward_of(reward_enum::TYPE_GOLD, 300)));
    enter(state_meet_gift_box::getInstance());
    ASSERT_GE(frames_to([] { return in_state(state_go_to_reward::getInstance()); }), 0);
    const double left_x = companion(0).x();
    const double right_x = companion(1).x();
    const double start_y = heroine().y();
    phone_.frame();
    // She at 200, the companions sideways at half of it.
    const double step = start_y - heroine().y();
    EXPECT_NEAR(200.0 / 60, step, 0.5);
    const double friend_step = step / 2;
    EXPECT_NEAR(left_x + step / 2, companion(0).x(), 1e-9);
    EXPECT_NEAR(right_x - step / 2, companion(1).x(), 1e-9);
    ASSERT_GE(frames_to([] { return !in_state(state_go_to_reward::getInstance()); }), 0);
    EXPECT_TRUE(in_state(state_show_reward_popup::getInstance()));
    EXPECT_LT(heroine().y(), 600);
    // Each companion stopped at its line.
    EXPECT_GT(companion(0).x(), 150);
    EXPECT_LE(companion(0).x(), 150 + friend_step + 1e-9);
    EXPECT_LT(companion(1).x(), 470);
    EXPECT_GE(companion(1).x(), 470 - friend_step - 1e-9);

    // The popup names the reward; the scene forgets it and the picture fades.
    EXPECT_FALSE(scene().reward_data().has_value());
    ASSERT_NO_FATAL_FAILURE(expect_popup_with(reward_of(reward_enum::TYPE_GOLD, 300)));
    frames(70);
    ASSERT_NE(nullptr, scene().img_reward());
    EXPECT_DOUBLE_EQ(0, scene().img_reward()->alpha());
    EXPECT_EQ(0, popup_closed_);
    EXPECT_TRUE(in_state(state_show_reward_popup::getInstance()));

    // Its confirm button closes it, which tells the stage once.
    auto popup = find_popup<ui::popups::new_item::new_item_gpu>();
    const rt::rect button = popup->confirm_button()->bounds_in(&phone_.app().stage());
    phone_.app().tap_px(button.x + button.width / 2, button.y + button.height / 2);
    frames(60);
    EXPECT_EQ(1, popup_closed_);
}

TEST_F(gold_box_test, a_companion_already_inside_its_line_does_not_move) {
    ASSERT_NO_FATAL_FAILURE(open_at_goal(true, std::nullopt));
    companion(0).set_x(200);
    companion(1).set_x(400);
    enter(state_go_to_reward::getInstance());
    frames(10);
    EXPECT_DOUBLE_EQ(200, companion(0).x());
    EXPECT_DOUBLE_EQ(400, companion(1).x());
}

TEST_F(gold_box_test, without_a_reward_the_popup_step_reports_it_closed_at_once) {
    ASSERT_NO_FATAL_FAILURE(open_at_goal(true, std::nullopt));
    enter(state_show_reward_popup::getInstance());
    EXPECT_EQ(1, popup_closed_);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_NEW_ITEM));
}

TEST_F(gold_box_test, a_reward_shown_as_a_figure_is_announced_when_she_has_passed_it) {
    // An unlock reward stands as a figure, without a box to bump into.
    ASSERT_NO_FATAL_FAILURE(open_at_goal(true, reward_of(reward_enum::TYPE_OPEN_CARD_SHOP, 1)));
    EXPECT_FALSE(box().visible());
    enter(state_meet_gift_box::getInstance());
    ASSERT_GE(frames_to([] { return !in_state(state_meet_gift_box::getInstance()); }, 200), 0);
    EXPECT_TRUE(in_state(state_show_reward_popup::getInstance()));
    EXPECT_LT(heroine().y(), -300);
    EXPECT_TRUE(vibrated_.empty());
    EXPECT_FALSE(scene().reward_data().has_value());
}

}  // namespace
