#include "tutorial/logic/tutorial_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/itutorial_manager.h"
#include "logic/reward/reward_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/data/world_data.h"
#include "logic/world/info/world_info_manager.h"
#include "../tutorial_fixture.h"
#include "tutorial/logic/tutorial_entries.h"
#include "tutorial/logic/tutorial_enum.h"

namespace {

using logic::help::help_manager;
using logic::help::help_type;
using tutorial::logic::tile_swap_guide_data;
using tutorial::logic::tutorial_enum;
using tutorial::logic::tutorial_manager;

// Every step it is shown, in order; it knows its steps 0 .. count - 1.
struct recorded_script : tutorial::logic::type::type_abstract {
    // The step count goes to the base class, whose is_playing(step) sets the range this script
    // accepts.
    recorded_script(std::uint32_t in_type, tutorial::ui::tutorial& in_tutorial, std::uint32_t in_count,
                    std::vector<std::uint32_t>* in_shown)
        : type_abstract(in_type, in_tutorial, in_count), shown(in_shown) {}
    bool set_step(std::uint32_t in_step, const rt::payload&) override {
        // With a count of 5, steps 0 to 4 are noted; a step such as 7 is refused and leaves no
        // trace in the list.
        if (!is_playing(in_step)) return false;
        shown->push_back(in_step);
        return true;
    }
    // Not owned. It points at the fixture's list, so scripts started one after the other in a test
    // write into one sequence, such as 0, 1, 0 when a lesson is started again.
    std::vector<std::uint32_t>* shown;
};

class tutorial_manager_test : public tutorial_test::tutorial_fixture {
protected:
    void SetUp() override {
        tutorial_fixture::SetUp();
        // A type missing from this list cannot be started. TYPE_WORLD8_READY has to stay out of
        // it, since the first test uses it as the type without a script.
        for (std::uint32_t type : {1u, 2u, 3u, 5u, 7u, 8u, 11u, 12u, 13u, 14u, 47u, 18u})
            tutorial_manager::add_script(type, [this, type](tutorial::ui::tutorial& in_tutorial) {
                // The factory captures the fixture and hands out a pointer to its shown_, so it
                // may only run while this fixture is alive.
                return std::make_unique<recorded_script>(type, in_tutorial, 5, &shown_);
            });
        end_listener_ = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_TOTURIAL_END, [this](rt::event&) {
                ++ends_;
                // The type is read inside the listener because only there can a test tell whether
                // the manager cleared it before or after sending the event.
                type_at_end_ = mgr().current_type();
            });
        // World 0 at level 1 with stages 10 → 11 → 12 (root 10, boss 12).
        world_.set_index(0);
        world_.add_connect_data(10, {11}, false);
        world_.add_connect_data(11, {12}, false);
        world_.add_connect_data(12, {});
        // The level sits in the world info manager under index 0, the same index given to world_,
        // and not in world_ itself. Stories are chosen by this level, so tests change it to stand
        // in another world with the same three stages.
        logic::world::info::world_info_manager::getInstance().get_data(0)->set_level(1);
    }

    static void set_world_level(std::int32_t in_level) {
        logic::world::info::world_info_manager::getInstance().get_data(0)->set_level(in_level);
    }

    logic::world::data::world_data world_;
    std::vector<std::uint32_t> shown_;
    rt::subscription end_listener_;
    int ends_ = 0;
    // Starts at 99, a value no test expects, so that a 0 proves the listener ran and saw no
    // tutorial.
    std::uint32_t type_at_end_ = 99;
};

TEST_F(tutorial_manager_test, starts_one_tutorial_at_a_time_and_only_types_with_a_script) {
    EXPECT_FALSE(mgr().start(tutorial_enum::TYPE_NONE));
    EXPECT_FALSE(mgr().start(tutorial_enum::TYPE_WORLD8_READY)) << "no script: nothing would show";
    EXPECT_FALSE(mgr().is_playing());

    rt::payload info;
    // The payload given to start must come out again at the script's info(), which is checked
    // below.
    info.set("item_index", 9);
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_ITEM_GUIDE, info));
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(mgr().is_playing());
    EXPECT_TRUE(mgr().is_playing(tutorial_enum::TYPE_ITEM_GUIDE));
    EXPECT_FALSE(mgr().is_playing(tutorial_enum::TYPE_DRAG_MODE));
    EXPECT_EQ(mgr().current_step(), 0u);
    EXPECT_EQ(shown_, std::vector<std::uint32_t>{0});
    EXPECT_EQ(mgr().script()->info()["item_index"].as_int(), 9);

    // A second start is refused while one runs, and the running one keeps its type.
    EXPECT_FALSE(mgr().start(tutorial_enum::TYPE_WORLD2_END));
    EXPECT_EQ(mgr().current_type(), tutorial_enum::TYPE_ITEM_GUIDE);

    // The logic below the engine sees the same through the port.
    EXPECT_TRUE(logic::help::is_tutorial_playing(tutorial_enum::TYPE_ITEM_GUIDE));
    EXPECT_FALSE(help_manager::getInstance().check_show_popup(help_type{1}, true)) << "no help over a lesson";
}

TEST_F(tutorial_manager_test, next_step_past_the_last_step_ends_and_end_sets_no_flag) {
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_WORLD1_END));
    ASSERT_TRUE(loaded());
    // Four calls go from step 0 to step 4, the last of five. The fifth call finds no step 5 and
    // ends the tutorial instead.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(mgr().next_step());
    EXPECT_EQ(mgr().current_step(), 4u);
    EXPECT_TRUE(mgr().next_step()) << "the end's own answer";
    EXPECT_EQ(shown_, (std::vector<std::uint32_t>{0, 1, 2, 3, 4})) << "step 5 is never shown";
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(type_at_end_, 0u) << "the end's listeners already see no tutorial";
    EXPECT_FALSE(mgr().is_playing());
    // With nothing running, end, next_step and show all answer false rather than start or repeat
    // anything.
    EXPECT_FALSE(mgr().end());
    EXPECT_FALSE(mgr().next_step());
    EXPECT_FALSE(mgr().show(1));
    EXPECT_FALSE(help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_WORLD1_END));
}

TEST_F(tutorial_manager_test, a_delayed_step_dies_with_its_tutorial) {
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_WORLD1_END));
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(mgr().next_step(500));
    // 400 ms is short of the 500 ms delay, so only step 0 is there; 200 ms more makes 600 and step
    // 1 appears.
    phone_.step_ms(400);
    EXPECT_EQ(shown_, std::vector<std::uint32_t>{0});
    phone_.step_ms(200);
    EXPECT_EQ(shown_, (std::vector<std::uint32_t>{0, 1}));

    EXPECT_TRUE(mgr().next_step(500));
    EXPECT_TRUE(mgr().end());
    // The same type is started again on purpose: a pending step matched by type alone would still
    // reach the new lesson. The 1000 ms that follow are well past the old 500 ms delay.
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_WORLD1_END));
    ASSERT_TRUE(loaded());
    phone_.step_ms(1000);
    EXPECT_EQ(shown_, (std::vector<std::uint32_t>{0, 1, 0})) << "the old lesson's step never reaches the new one";
}

TEST_F(tutorial_manager_test, show_jumps_and_an_unknown_step_leaves_the_tutorial_running) {
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_CARD_SHOP));
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(mgr().show(3));
    // Step 7 is beyond the script's five steps, yet show answers true and current_step moves to 7;
    // only the script turns it down. This differs from next_step, which ends the tutorial past the
    // last step.
    EXPECT_TRUE(mgr().show(7));
    EXPECT_EQ(shown_, (std::vector<std::uint32_t>{0, 3}));
    EXPECT_TRUE(mgr().is_playing(tutorial_enum::TYPE_CARD_SHOP));
    EXPECT_EQ(mgr().current_step(), 7u);
}

TEST_F(tutorial_manager_test, the_board_may_make_only_the_registered_moves) {
    EXPECT_FALSE(mgr().is_tile_swap_info_right(0, 0, 0));
    EXPECT_FALSE(mgr().reset_highlight_info()) << "no cell was ever set";
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_WORLD1_START));
    EXPECT_TRUE(mgr().is_playing_game_tuto());
    EXPECT_FALSE(mgr().is_playing_drag_tuto());
    EXPECT_FALSE(mgr().is_tile_swap_info_right(3, 1, 2)) << "no guide: no move";
    mgr().set_swap_info({{3, 1, 2}, {4, 1, 1}});
    EXPECT_TRUE(mgr().is_tile_swap_info_right(3, 1, 2));
    EXPECT_TRUE(mgr().is_tile_swap_info_right(4, 1, 1));
    // A move counts only when all three numbers match one registered entry. Here 3, 1 comes from
    // the first entry and the last 1 from the second, so the mix is refused.
    EXPECT_FALSE(mgr().is_tile_swap_info_right(3, 1, 1));
    mgr().reset_swap_info();
    EXPECT_FALSE(mgr().is_tile_swap_info_right(3, 1, 2));

    EXPECT_TRUE(mgr().set_highlight_info(2, 5));
    EXPECT_TRUE(mgr().is_tile_highlight_info_right(2, 5));
    // A reset while a cell is set answers true and puts the highlight back to 0, 0. Before the
    // first set and after end() it answers false.
    EXPECT_TRUE(mgr().reset_highlight_info());
    EXPECT_TRUE(mgr().is_tile_highlight_info_right(0, 0));

    mgr().set_swap_info({{3, 1, 2}});
    mgr().end();
    EXPECT_FALSE(mgr().is_tile_swap_info_right(3, 1, 2)) << "the guides go with the lesson";
    EXPECT_FALSE(mgr().reset_highlight_info());
}

TEST_F(tutorial_manager_test, state_changes_reach_the_listeners_through_the_port) {
    std::vector<std::uint32_t> heard;
    rt::subscription sub = logic::help::itutorial_manager::get()->listen_state_change(
        [&](const logic::help::tutorial_state_change& in_change) { heard.push_back(in_change.state); });
    // No tutorial is started here: the state event goes out regardless of whether one is running.
    mgr().dispatch_state_change_event(tutorial_enum::STATE_PAUSE);
    mgr().dispatch_state_change_event(tutorial_enum::STATE_PLAY);
    EXPECT_EQ(heard, (std::vector<std::uint32_t>{2, 0}));
}

TEST_F(tutorial_manager_test, the_first_stage_plays_its_lesson_every_time) {
    // No world, a negative stage and a stage that is not the world's root all start nothing; stage
    // 10 is the root.
    EXPECT_FALSE(mgr().check_start_story_when_game_ready(nullptr, 10));
    EXPECT_FALSE(mgr().check_start_story_when_game_ready(&world_, -1));
    EXPECT_FALSE(mgr().check_start_story_when_game_ready(&world_, 11));
    for (int play = 0; play < 2; ++play) {
        ASSERT_TRUE(mgr().check_start_story_when_game_ready(&world_, 10));
        EXPECT_EQ(mgr().current_type(), tutorial_enum::TYPE_WORLD1_START);
        mgr().end();
    }
}

TEST_F(tutorial_manager_test, the_boss_ready_story_waits_for_its_flag) {
    // Level 3 with boss stage 12 selects world 3's story. Once help type 30 is stored, the same
    // call starts nothing.
    set_world_level(3);
    ASSERT_TRUE(mgr().check_start_story_when_game_ready(&world_, 12));
    EXPECT_EQ(mgr().current_type(), tutorial_enum::TYPE_WORLD3_END_READY);
    mgr().end();
    help_manager::getInstance().push_data(help_type{30}, false, false);
    EXPECT_FALSE(mgr().check_start_story_when_game_ready(&world_, 12));
}

TEST_F(tutorial_manager_test, the_drag_stage_plays_its_lesson_every_time) {
    set_world_level(2);
    // Stage 11 is neither root nor boss, so what selects the lesson is the level stored for that
    // stage, not its index.
    logic::stage_data::info::stage_info_manager::getInstance().get_data(11)->set_level_info(
        tutorial_enum::STAGE_DRAG_MODE, 0);
    ASSERT_TRUE(mgr().check_start_story_when_game_ready(&world_, 11));
    EXPECT_EQ(mgr().current_type(), tutorial_enum::TYPE_DRAG_MODE);
}

TEST_F(tutorial_manager_test, the_world_map_tells_a_world_start_story_once) {
    EXPECT_FALSE(mgr().check_start_story_when_world_start(&world_, 11, 2)) << "only at the world's first stage";
    ASSERT_TRUE(mgr().check_start_story_when_world_start(&world_, 10, 1));
    EXPECT_EQ(mgr().current_type(), tutorial_enum::TYPE_INTRO);
    mgr().end();
    help_manager::getInstance().push_data(logic::help::help_enum::TYPE_STORY_INTRO, false, false);
    EXPECT_FALSE(mgr().check_start_story_when_world_start(&world_, 10, 1));
    // The intro's flag explains the refusal above; at level 9 the refusal comes from the world
    // having no start story.
    set_world_level(9);
    EXPECT_FALSE(mgr().check_start_story_when_world_start(&world_, 10, 1)) << "a world without a story";
}

// The running lesson is never stored: a player who comes back mid-story
// (or the next player) finds it gone, and the trigger tells it from the top.
TEST_F(tutorial_manager_test, a_story_cut_short_starts_again_from_its_first_step) {
    ASSERT_TRUE(mgr().check_start_story_when_world_start(&world_, 10, 1));
    ASSERT_TRUE(loaded());
    mgr().next_step();
    mgr().next_step();
    common_lib::owner::end_account();
    EXPECT_FALSE(mgr().is_playing());
    // The level is set again after the account has ended, so the trigger looks at world 1 whatever
    // that left behind.
    set_world_level(1);
    shown_.clear();
    ASSERT_TRUE(mgr().check_start_story_when_world_start(&world_, 10, 1));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(shown_, std::vector<std::uint32_t>{0});
}

TEST_F(tutorial_manager_test, the_compose_story_follows_a_cleared_stage_twenty_anywhere) {
    // The same call is made twice with the same arguments; only the star set in between, which
    // makes the stage count as cleared, turns the answer from false to true.
    EXPECT_FALSE(mgr().check_start_story_when_world_start(&world_, 11, tutorial_enum::STAGE_CARD_COMPOSE));
    auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
    stages.get_data(11)->set_level_info(tutorial_enum::STAGE_CARD_COMPOSE, 0);
    stages.get_data(11)->set_star(1);
    ASSERT_TRUE(stages.is_clear_stage(tutorial_enum::STAGE_CARD_COMPOSE, 0));
    ASSERT_TRUE(mgr().check_start_story_when_world_start(&world_, 11, tutorial_enum::STAGE_CARD_COMPOSE));
    EXPECT_EQ(mgr().current_type(), tutorial_enum::TYPE_CARD_COMPOSE);
}

TEST_F(tutorial_manager_test, a_clear_starts_the_feature_lesson_then_the_world_or_stage_story) {
    logic::reward::reward_data card_shop;
    card_shop.set_type(13);
    // A stage level of -1 starts nothing, even with a reward that has a lesson of its own.
    EXPECT_FALSE(mgr().check_start_story_when_world_end(&world_, 12, -1, &card_shop));
    ASSERT_TRUE(mgr().check_start_story_when_world_end(&world_, 12, 3, &card_shop)) << "before the world's end";
    EXPECT_EQ(mgr().current_type(), tutorial_enum::TYPE_CARD_SHOP);
    mgr().end();

    logic::reward::reward_data gold;
    gold.set_type(1);
    // Reward type 1 has no lesson, so the same boss clear now falls through to the world's end
    // story.
    ASSERT_TRUE(mgr().check_start_story_when_world_end(&world_, 12, 3, &gold));
    EXPECT_EQ(mgr().current_type(), tutorial_enum::TYPE_WORLD1_END);
    mgr().end();

    EXPECT_FALSE(mgr().check_start_story_when_world_end(&world_, 11, 2, nullptr)) << "no story at that stage";
    ASSERT_TRUE(mgr().check_start_story_when_world_end(&world_, 11, tutorial_enum::STAGE_WORLD5_MISS1, nullptr));
    EXPECT_EQ(mgr().current_type(), tutorial_enum::TYPE_WORLD5_MISS1);
    mgr().end();
    // World level 9 has no end story. The stage level passed below did start a story at stage 11,
    // so the refusal at boss stage 12 shows that the two lookups are alternatives, not a fallback.
    set_world_level(9);
    EXPECT_FALSE(mgr().check_start_story_when_world_end(&world_, 12, tutorial_enum::STAGE_WORLD5_MISS1, nullptr))
        << "a boss stage never asks the stage table";
}

}  // namespace
