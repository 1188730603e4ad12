// The world screen under a story: a state number moves the map into the
// story's moment (a number of another screen changes nothing), world 3's
// opening plays its gold-box theft, jump, walk-off, bridge and walk to the
// first stage, each handing the story on when it is over, and the intro
// walks the heroine up to stage 1 and opens its start info.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "logic/world/connection_data.h"
#include "logic/world/data/world_data.h"
#include "logic/world/local_data.h"
#include "logic/world/world_manager.h"
#include "obj/character/runaway/zizi.h"
#include "stages/game/effect/pop_effect.h"
#include "stages/world/hud/icon_abstract.h"
#include "stages/world/hud/survival_mode_icon.h"
#include "stages/world/stage_world.h"
#include "stages/world/state/state_idle.h"
#include "stages/world/state/tutorial/intro/state_tuto_kolu_move.h"
#include "stages/world/state/tutorial/world3_start/state_tuto_kolu_show_back.h"
#include "stages/world/world_fixture.h"
#include "support/silent_story.h"
#include "support/tutorial_art.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/map/bridge.h"
#include "stages/world/worldmap/map/deco/chaser.h"
#include "stages/world/worldmap/map/deco/deco.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/map/world3.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/tutorial.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace world_test {
namespace {

using tutorial::logic::tutorial_enum;
using ui::figure::friend_::friend_list;
namespace story_states = stages::world::state::tutorial;

// Drives the world screen from outside: each test starts one story, raises state numbers through
// the tutorial manager, runs frames and reads positions and flags off the map. Two signals tell
// how a state is getting on: the screen's current state, compared by address with the idle
// singleton, and the story's step number, which changes when a state hands the story on. SetUp has
// to load the art and tables before it opens the map, and a story's overlay has to be loaded
// before a number is raised. Many checks follow a raise without a frame between, so they pin what
// entering the state does by itself.
struct world_tutorial_states_test : world_fixture {
    void SetUp() override {
        world_fixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the setup would go on without its art or font.
        if (HasFatalFailure()) return;
        // The screen's states step by the measured frame time.
        logic::game::game_manager::getInstance().init_frame_calculator();
        // The unpacker answers with an error text, so the empty string means success and a failure
        // prints its reason.
        ASSERT_EQ("", kolu_test::unpack_tutorial_art(dirs_.cache()));
        // Besides the tables this resets the world info, which leaves the first world open; the
        // map is opened only after that.
        ASSERT_TRUE(load_tables());
        open();
    }
    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    // Starts the story and waits until its overlay stands.
    void start_shown(std::uint32_t in_type) {
        // A fatal assertion here leaves only this helper, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(kolu_test::start_silent_story(in_type));
        // The tutorial pointer may still be null in the first frames, so it is tested before
        // is_loaded is asked.
        ASSERT_TRUE(frames_until([] { return lessons().tutorial() && lessons().tutorial()->is_loaded(); }));
    }
    static auto* current() { return screen()->state_machine()->current_state(); }
    static auto* idle() { return &stages::world::state::state_idle::getInstance(); }
    static stages::world::worldmap::character* hero() { return map()->get_character(); }
    static std::shared_ptr<ui::figure::friend_::companion> mate(std::uint32_t in_index) {
        return map()->friend_list()->get_item(in_index);
    }
    // Frames until the story has moved past the step it stood at; false
    // when it never does.
    bool frames_until_next_step(int in_max = 600) {
        // The step is read when the wait begins. If raising the state had already moved the story
        // on, this would wait for the following step, so call it right after a raise that needs
        // frames to finish.
        const std::uint32_t step = lessons().current_step();
        return frames_until([step] { return lessons().current_step() != step; }, in_max);
    }
    // Counts whatever hangs on the pop effect, so it equals the number of marks only while nothing
    // else pops there.
    static int question_marks() { return map()->pop_effect()->num_children(); }
};

TEST_F(world_tutorial_states_test, a_number_moves_the_map_and_a_number_of_another_screen_does_not) {
    ASSERT_NO_FATAL_FAILURE(start_shown(tutorial_enum::TYPE_WORLD3_START));
    // Taken after the story has started, so the loop compares with the state the start left
    // behind, whichever that is.
    auto* before = current();
    for (std::uint32_t other : {0u, 2u, 13u, 23u, 33u, 56u}) {
        lessons().dispatch_state_change_event(other);
        EXPECT_EQ(before, current()) << other;
    }
    lessons().dispatch_state_change_event(tutorial_enum::STATE_WORLD3_START_KOLU_SHOW_BACK);
    EXPECT_EQ(&story_states::world3_start::state_tuto_kolu_show_back::getInstance(), current());
    EXPECT_FALSE(hero()->is_front_view());
    EXPECT_TRUE(mate(0)->back()->visible());
    frames(1);
    EXPECT_EQ(idle(), current()) << "its first frame hands the map back to rest";
    // World 3's story has no ghost: only the three question marks.
    lessons().dispatch_state_change_event(tutorial_enum::STATE_APPEAR_GHOST);
    EXPECT_EQ(3, question_marks());
    frames(120);
    EXPECT_EQ(0, question_marks()) << "the marks take themselves away";
    EXPECT_EQ(idle(), current());
}

TEST_F(world_tutorial_states_test, world_2s_chaser_comes_up_beside_the_heroine_clear_of_the_side_icons) {
    ASSERT_NO_FATAL_FAILURE(start_shown(tutorial_enum::TYPE_WORLD2_START));
    const auto* world = logic::world::world_manager::getInstance().current_world();
    ASSERT_NE(world, nullptr);
    auto* chaser = map()->get_map_using_world_index(world->index())->chaser();
    ASSERT_NE(chaser, nullptr);
    const auto* space = screen().get();
    // The side icons may differ in x, so the limit is the left edge of the one further left, in
    // the screen's coordinates like the chaser's bounds below.
    const double icons_left = std::min(screen()->icon_survival_mode()->bounds_in(space).x,
                                       screen()->icon_ticket_shop()->bounds_in(space).x);
    const auto bring = [&] {
        lessons().dispatch_state_change_event(tutorial_enum::STATE_APPEAR_GHOST);
        frames(150);
        // The chaser's y counts from its parent, so the parent's y is taken off first: with her at
        // 900 and the parent at 200, it belongs at 900 - 200 - 150 = 550.
        EXPECT_DOUBLE_EQ(hero()->y() - chaser->parent()->y() - 150, chaser->y());
        EXPECT_FALSE(chaser->is_moving()) << "it stopped wandering";
    };
    // 50 to her right would put it under the icons on the right: it stops
    // just clear of them.
    ASSERT_GT(chaser->figure()->bounds_in(space).width, 0) << "its clip has come";
    bring();
    EXPECT_LT(chaser->x(), hero()->x() + 50);
    // Held back by the icons, the chaser is placed by its figure's right edge and not by its x, so
    // the edge is what gets compared.
    EXPECT_NEAR(icons_left, chaser->figure()->bounds_in(space).right(), 0.01);
    // With room to her right it comes exactly 50 to her right.
    hero()->set_pos(200, hero()->y(), true);
    bring();
    // She was set to x 200, so the chaser belongs at 250.
    EXPECT_DOUBLE_EQ(hero()->x() + 50, chaser->x());
    EXPECT_LT(chaser->figure()->bounds_in(space).right(), icons_left);
}

// The landing point checked below adds up to 140 + 130 + 270 = 540 above the heroine: with her at
// y 1000, zizi lands near 460. The allowance of 500/60 + 50/60, about 9.17, covers the overshoot
// of a frame.
TEST_F(world_tutorial_states_test, world_3s_opening_zizi_takes_the_gold_box_jumps_away_and_walks_off) {
    ASSERT_NO_FATAL_FAILURE(start_shown(tutorial_enum::TYPE_WORLD3_START));
    lessons().dispatch_state_change_event(tutorial_enum::STATE_WORLDMAP_SET_CHARACTER_POS);
    EXPECT_EQ(295, hero()->x());
    EXPECT_DOUBLE_EQ(map()->world3_gate_pos_y(), hero()->y());
    EXPECT_TRUE(hero()->holds_object());
    // Map y and her y add up to 600: with her at 1000 the map stands at -400. The same sum is
    // checked again after her walk to the first stage.
    EXPECT_DOUBLE_EQ(600 - hero()->y(), map()->y()) << "the view keeps her";
    EXPECT_TRUE(map()->friend_list()->visible());
    EXPECT_EQ(295, mate(friend_list::TYPE_COOK)->x());
    // Y grows downwards, so both friends stand below her, at 120 and 225, while zizi starts 213
    // above.
    EXPECT_DOUBLE_EQ(hero()->y() + 120, mate(friend_list::TYPE_COOK)->y());
    EXPECT_EQ(305, mate(friend_list::TYPE_LOCK_KILLER)->x());
    EXPECT_DOUBLE_EQ(hero()->y() + 225, mate(friend_list::TYPE_LOCK_KILLER)->y());
    auto* zizi = map()->zizi();
    ASSERT_NE(zizi, nullptr);
    EXPECT_EQ(280, zizi->x());
    EXPECT_DOUBLE_EQ(hero()->y() - 213, zizi->y());
    // The box may not exist yet or may be hidden; either counts as not carrying it.
    EXPECT_FALSE(zizi->gold_box() && zizi->gold_box()->visible());

    // She walks down, takes the box and jumps away; the story goes on when
    // she lands.
    lessons().dispatch_state_change_event(tutorial_enum::STATE_WORLD3_START_ZIZI_WALK);
    ASSERT_TRUE(frames_until_next_step());
    EXPECT_EQ(idle(), current());
    EXPECT_FALSE(hero()->holds_object());
    EXPECT_TRUE(zizi->gold_box() && zizi->gold_box()->visible());
    // Down to 140 above her, up 130 running (a frame may carry her past),
    // then 270 in the jump, her scale back at 1.
    EXPECT_NEAR(hero()->y() - 140 - 130 - 270, zizi->y(), 500.0 / 60 + 50.0 / 60);
    EXPECT_DOUBLE_EQ(1, zizi->scale_x());

    lessons().dispatch_state_change_event(tutorial_enum::STATE_WORLD3_START_ZIZI_WALK_OUT);
    ASSERT_TRUE(frames_until_next_step());
    // The local zizi pointer is not used from here on, because the map no longer holds her.
    EXPECT_EQ(nullptr, map()->zizi()) << "leaving the walk-off takes her off the map";
}

TEST_F(world_tutorial_states_test, zizi_leaves_the_map_when_the_story_ends_before_her_walk_off_does) {
    ASSERT_NO_FATAL_FAILURE(start_shown(tutorial_enum::TYPE_WORLD3_START));
    lessons().dispatch_state_change_event(tutorial_enum::STATE_WORLDMAP_SET_CHARACTER_POS);
    // Makes sure she was on the map, so that the null at the end really shows a removal.
    ASSERT_NE(map()->zizi(), nullptr);
    lessons().dispatch_state_change_event(tutorial_enum::STATE_WORLD3_START_ZIZI_WALK_OUT);
    // Two frames leave the walk-off under way, so her removal must come from leaving the state and
    // not from finishing it.
    frames(2);
    lessons().end();
    // Checked without another frame: ending the story puts the map back to rest at once.
    EXPECT_EQ(idle(), current());
    EXPECT_EQ(nullptr, map()->zizi());
}

TEST_F(world_tutorial_states_test, the_bridge_fades_in_and_the_heroine_walks_with_her_friends_to_world_3s_first_stage) {
    ASSERT_NO_FATAL_FAILURE(start_shown(tutorial_enum::TYPE_WORLD3_START));
    lessons().dispatch_state_change_event(tutorial_enum::STATE_WORLDMAP_SET_CHARACTER_POS);
    auto* world3 = dynamic_cast<stages::world::worldmap::map::world3*>(map()->get_map_using_world_level(3));
    ASSERT_NE(world3, nullptr);
    lessons().dispatch_state_change_event(tutorial_enum::STATE_WORLD3_START_USE_BRIDGE);
    // Half of the second's wait at 60 frames a second; the state must still be waiting here and
    // hand on within the next 60 frames.
    frames(30);
    EXPECT_NE(idle(), current()) << "a second's wait";
    ASSERT_TRUE(frames_until_next_step(60));
    EXPECT_TRUE(world3->get_bridge()->visible());

    const auto* record = logic::world::local_data::getInstance().get_data_using_index(
        static_cast<std::uint32_t>(world3->world_index()));
    ASSERT_TRUE(record && record->root_stage());
    const auto button = world3->get_stage_btn(record->root_stage()->index());
    ASSERT_NE(button, nullptr);
    // She walks up to the stage from 300 below it, her friends with her.
    map()->set_character_pos(hero()->x(), button->world_pos().y + 300, true);
    // Measured after she has been placed, so it is the gap the walk itself has to keep.
    const double cook_gap = mate(0)->y() - hero()->y();
    lessons().dispatch_state_change_event(tutorial_enum::STATE_WORLD3_START_KOLU_WALK);
    ASSERT_TRUE(frames_until_next_step());
    EXPECT_EQ(idle(), current());
    // She stops on the first frame that takes her 30 or more above the button. With the button at
    // y 1000 she ends at 970 or less, but above 970 - 500/60, about 961.67.
    EXPECT_LE(hero()->y(), button->world_pos().y - 30);
    EXPECT_GT(hero()->y(), button->world_pos().y - 30 - 500.0 / 60);
    EXPECT_DOUBLE_EQ(cook_gap, mate(0)->y() - hero()->y()) << "her friends walk with her";
    EXPECT_DOUBLE_EQ(600 - hero()->y(), map()->y());
}

TEST_F(world_tutorial_states_test, the_intro_walks_her_up_to_stage_1_and_its_start_info_opens) {
    ASSERT_NO_FATAL_FAILURE(start_shown(tutorial_enum::TYPE_INTRO));
    auto button = map()->get_stage_btn(map()->current_challenge_stage_index());
    ASSERT_NE(button, nullptr);
    // A copy, so the target stays fixed while the frames run.
    const auto target = button->world_pos();
    lessons().dispatch_state_change_event(tutorial_enum::STATE_INTRO_KOLU_MOVE);
    EXPECT_EQ(target.x + 50, hero()->x());
    EXPECT_DOUBLE_EQ(logic::enums::HEIGHT + 50, hero()->y()) << "she comes from below the screen";
    frames(150);
    EXPECT_DOUBLE_EQ(target.y - 50, hero()->y());
    EXPECT_TRUE(hero()->is_front_view());
    // Unlike world 3's states, this one does not fall back to idle when its walk is over.
    EXPECT_EQ(&story_states::intro::state_tuto_kolu_move::getInstance(), current()) << "stays until the next raise";
    lessons().dispatch_state_change_event(tutorial_enum::STATE_INTRO_KOLU_MOVE);
    // A restarted walk would have put her back at HEIGHT + 50, below the screen.
    EXPECT_DOUBLE_EQ(target.y - 50, hero()->y()) << "raising it again changes nothing";

    // The start info of the stage she stands by (the popup itself is the
    // start info's own business).
    std::vector<std::pair<unsigned, rt::payload>> asked;
    // The recorder takes the place of the popup hook before the number is raised, so the request
    // is caught with its arguments and no popup is opened through it.
    logic::game::game_manager::getInstance().set_popup_show([&asked](unsigned in_kind, rt::payload in_argument) {
        asked.emplace_back(in_kind, std::move(in_argument));
        return true;
    });
    lessons().dispatch_state_change_event(tutorial_enum::STATE_SHOW_START_INFO);
    frames(1);
    EXPECT_EQ(idle(), current());
    // Fatal, because the lines below read the first entry; exactly one also rules out a second
    // request.
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(ui::popup::gpu::popup_enums::POPUP_START_INFO, asked[0].first);
    EXPECT_EQ(0, asked[0].second["world_index"].as_int(-1));
    EXPECT_EQ(map()->current_challenge_stage_index(), asked[0].second["stage_index"].as_int(-1));
}

}  // namespace
}  // namespace world_test
