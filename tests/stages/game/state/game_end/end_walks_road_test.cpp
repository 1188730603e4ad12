// The walks in a real run's end on the game screen: the first clear of a
// stage that pays two magic dice plays the gold box from the carpet to the
// new-item popup, whose closing sends the heroine off the top and on to the
// success form; a goal without a star plays the fail walk into the lock
// tiles and on to the result decision; and in none of these states, nor in
// a lost run's end, does the back key pause. The reward's picture is left in
// the build's screenshots folder.
#include <gtest/gtest.h>

#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/state/game_end/end_fixture.h"
#include "stages/game/state/game_end/reward/state_go_to_reward.h"
#include "stages/game/state/game_end/reward/state_meet_gift_box.h"
#include "stages/game/state/game_end/reward/state_show_reward.h"
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"
#include "stages/game/state/game_end/state_move_fail_hero.h"
#include "stages/game/state/game_end/state_move_succ_hero.h"
#include "stages/game/state/state_play.h"
#include "ui/popups/new_item/new_item_gpu.h"
#include "ui/popups/pause/pause.h"

namespace {

using logic::enums;
namespace end_state = stages::game::state::game_end;

class end_walks_road_test : public end_test::end_fixture {
protected:
    void SetUp() override {
        end_fixture::SetUp();
        if (HasFatalFailure()) return;
        ui::popups::new_item::new_item_gpu::install();
    }
    // The states the end passes through until that one is current.
    std::vector<std::string> road_until(const play_test::play_state* in_last, int in_frames = 900) {
        std::vector<std::string> seen{road_name(current())};
        for (int i = 0; i < in_frames && current() != in_last; ++i) {
            phone_.frame();
            const std::string now = road_name(current());
            if (seen.back() != now) seen.push_back(now);
        }
        return seen;
    }
    // The same road, with the back key pressed in every state it enters:
    // the states in which it paused the run or opened the pause popup.
    std::vector<std::string> paused_on_the_road_to(const play_test::play_state* in_last, int in_frames = 900) {
        std::vector<std::string> paused;
        const play_test::play_state* seen = nullptr;
        for (int i = 0; i < in_frames && current() != in_last; ++i) {
            if (current() != seen) {
                seen = current();
                logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
                frames(2);
                auto pause = find_popup<ui::popups::pause::pause>();
                if (run().is_pause() || (pause && pause->visible())) paused.push_back(road_name(seen));
            }
            if (auto popup = find_popup<ui::popups::new_item::new_item_gpu>();
                popup && popup->visible() && 0 == popup->tween_state()) {
                const rt::rect button = popup->confirm_button()->bounds_in(&phone_.app().stage());
                phone_.app().tap_px(button.x + button.width / 2, button.y + button.height / 2);
            }
            phone_.frame();
        }
        EXPECT_EQ(in_last, current()) << road_name(current());
        return paused;
    }
    static std::string road_name(const play_test::play_state* in_state) {
        namespace reward = end_state::reward;
        const std::pair<const play_test::play_state*, const char*> names[] = {
            {&end_state::state_move_fail_hero::getInstance(), "fail walk"},
            {&end_state::state_move_succ_hero::getInstance(), "success walk"},
            {&reward::state_meet_gift_box::getInstance(), "meet gift box"},
            {&reward::state_show_reward::getInstance(), "show reward"},
            {&reward::state_go_to_reward::getInstance(), "go to reward"},
            {&reward::state_show_reward_popup::getInstance(), "reward popup"},
        };
        for (const auto& [state, name] : names)
            if (state == in_state) return name;
        return end_test::name_of(in_state);
    }
};

TEST_F(end_walks_road_test, a_first_clear_plays_the_gold_box_then_walks_off_to_the_success_form) {
    // Stage 110 pays two magic dice on its first clear.
    ASSERT_NO_FATAL_FAILURE(open_stage(110));
    ASSERT_EQ("play", states_until(&stages::game::state::state_play::getInstance()).back());
    screen()->add_score(5000, -1);
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    EXPECT_EQ((std::vector<std::string>{"carpet", "meet gift box", "show reward"}),
              road_until(&end_state::reward::state_show_reward::getInstance()));
    // The dice's picture where the box stood, for the eye.
    frames(24);
    shoot("end_road_first_clear_reward.png");
    EXPECT_EQ((std::vector<std::string>{"show reward", "go to reward", "reward popup"}),
              road_until(&end_state::reward::state_show_reward_popup::getInstance()));
    using ui::popups::new_item::new_item_gpu;
    ASSERT_TRUE(frames_until([] {
        auto popup = find_popup<new_item_gpu>();
        return popup && popup->visible() && 0 == popup->tween_state();
    }));
    auto popup = find_popup<new_item_gpu>();
    const rt::rect button = popup->confirm_button()->bounds_in(&phone_.app().stage());
    phone_.app().tap_px(button.x + button.width / 2, button.y + button.height / 2);
    EXPECT_EQ((std::vector<std::string>{"reward popup", "success walk", "stop hero", "result"}),
              road_until(&end_state::state_result::getInstance()));
    EXPECT_NE(nullptr, screen()->result_scene()->result_success());
}

TEST_F(end_walks_road_test, a_goal_without_a_star_walks_into_the_locks_and_on_to_the_decision) {
    ASSERT_NO_FATAL_FAILURE(open_stage(110));
    ASSERT_EQ("play", states_until(&stages::game::state::state_play::getInstance()).back());
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    ASSERT_EQ(0u, run().game_end_data().star_count());
    EXPECT_EQ((std::vector<std::string>{"carpet", "fail walk", "stop hero", "result"}),
              road_until(&end_state::state_result::getInstance()));
}

TEST_F(end_walks_road_test, the_back_key_pauses_nothing_from_the_end_of_play_to_the_result) {
    ASSERT_NO_FATAL_FAILURE(open_stage(110));
    ASSERT_EQ("play", states_until(&stages::game::state::state_play::getInstance()).back());
    // The first clear: carpet, gift box, reward popup, success walk, result.
    screen()->add_score(5000, -1);
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    EXPECT_EQ(std::vector<std::string>{}, paused_on_the_road_to(&end_state::state_result::getInstance()));
    // A goal without a star: the fail walk.
    machine().change_state(&stages::game::state::state_play::getInstance());
    run().set_score(0);
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    EXPECT_EQ(std::vector<std::string>{}, paused_on_the_road_to(&end_state::state_result::getInstance()));
    // A lost run: the chaser's lunge and the fail banner.
    machine().change_state(&stages::game::state::state_play::getInstance());
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_CHASER));
    EXPECT_EQ(std::vector<std::string>{}, paused_on_the_road_to(&end_state::state_result::getInstance()));
}

}  // namespace
