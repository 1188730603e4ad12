// A new player's first stage in the whole program, offline: the road from
// the first start through the prologue and the map to stage 1, whose START
// costs no heart and opens the lesson; a player who taps where the lesson
// asks and swipes only where its guides point (a swipe elsewhere is
// refused) takes it through its 57 steps to the carpet and the success
// form; the first clear is booked once; nothing of the lesson is left
// running after its end, and the stage played again plays it again. Each
// line shows with the step it explains: the heroine asks for three in a row
// only where the lesson teaches the match, and the last stretch names the
// goal only while the goal stands on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/EventIDManager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "logic/heart/heart_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "runtime/io/file_roots.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/character/hero/hero.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/obj/finish_line.h"
#include "stages/game/game_ui/bubble_help/bubble_help.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/state_move_carpet.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/tutorial/state_tuto_stop_near_guide.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_kolu_walk.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "support/app/common_notice.h"
#include "support/app/first_start_road.h"
#include "support/app/whole_program.h"
#include "support/game/board_player.h"
#include "support/game/lesson_player.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "support/screenshot_file.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/tools/msg.h"
#include "tutorial/ui/tutorial.h"
#include "ui/popups/help/help.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using tutorial::logic::tutorial_enum;

struct tuto_world1_road_test : ::testing::Test {
    static constexpr std::int32_t FIRST_STAGE = 101;

    kolu_test::resource_dirs dirs;
    kolu_test::game_settings shipped;
    kolu_test::whole_program program;
    kolu_test::first_start_road road{program};

    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        program.start();
    }
    void TearDown() override {
        kolu_test::whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
    }
    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    static std::shared_ptr<stages::game::stage_field> field() {
        return kolu_test::whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
    }
    static int on_layer(common_lib::layer::layer_id in_layer) {
        return common_lib::layer::gpu::layer_manager::getInstance()->get_layer(in_layer)->num_children();
    }
    bool in_field() {
        return program.run_until([] { return stage_enum::ID_FIELD == kolu_test::whole_program::screens()->current_stage_id(); });
    }
};

TEST_F(tuto_world1_road_test, a_new_players_first_stage_plays_the_lesson_to_the_success_form) {
    ASSERT_TRUE(road.to_world_map());
    const std::uint32_t hearts = logic::heart::heart_manager::getInstance().heart();
    ASSERT_EQ(1, road.start_current_stage());
    EXPECT_EQ(hearts, logic::heart::heart_manager::getInstance().heart()) << "the lesson costs no heart";
    EXPECT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD1_START));
    ASSERT_TRUE(in_field());
    auto screen = field();
    ASSERT_TRUE(program.run_until([&] {
        return screen->state_machine() && screen->state_machine()->current_state() ==
                                              &stages::game::state::tutorial::world1_start::state_tuto_ready_kolu_walk::getInstance();
    })) << "the lesson opens with her walk-in";

    kolu_test::board_player player(program.app(), *screen);
    kolu_test::lesson_player pupil(program.app(), player, true);
    pupil.on_first_guide([&] {
        program.frames(30);
        kolu_test::save_screenshot(program.app().capture_stage(), "tuto_world1_guided_swap.png");
    });
    std::vector<std::uint32_t> steps;
    const auto* result = &stages::game::state::game_end::state_result::getInstance();
    // The lines on screen in each frame of the lesson, against what they explain.
    using logic::lang::lang_enum;
    const auto line = [](std::int32_t in_id) { return logic::lang::text_of(in_id); };
    std::set<std::string> stop_bubbles;
    std::set<std::uint32_t> match_asked_at, goal_named_unseen_at;
    int match_asked = 0, goal_named = 0;
    bool goal_line_shot = false;
    const auto read_lines = [&] {
        auto* overlay = lessons().tutorial();
        const auto* box = overlay ? overlay->msg().get() : nullptr;
        const std::string said = box && box->visible() && box->text() ? box->text()->text() : "";
        const auto* bubble = screen->hero() ? screen->hero()->bubble_help() : nullptr;
        const bool stopped = &stages::game::state::tutorial::state_tuto_stop_near_guide::getInstance() ==
                             screen->state_machine()->current_state();
        if (stopped && bubble && bubble->visible() && bubble->text()) stop_bubbles.insert(bubble->text()->text());
        if (bubble && bubble->visible() && bubble->text() && bubble->text()->text() == line(lang_enum::TXT_BUBBLE_HELP_MATCH)) {
            ++match_asked;
            if (line(lang_enum::TXT_TUTO_MATCHING2_1) != said) match_asked_at.insert(lessons().current_step());
        }
        if (said == line(lang_enum::TXT_TUTO_MATCHING6_3)) {
            ++goal_named;
            const auto* goal = screen->bg_scene() ? screen->bg_scene()->finish_line() : nullptr;
            if (!goal || !goal->stands_on_screen()) goal_named_unseen_at.insert(lessons().current_step());
            if (!goal_line_shot) {
                goal_line_shot = true;
                program.frames(30);
                kolu_test::save_screenshot(program.app().capture_stage(), "tuto_world1_goal_line.png");
            }
        }
    };
    const auto played = [&] {
        if (lessons().is_playing() && (steps.empty() || steps.back() != lessons().current_step()))
            steps.push_back(lessons().current_step());
        if (lessons().is_playing(tutorial_enum::TYPE_WORLD1_START)) read_lines();
        if (result == screen->state_machine()->current_state()) return true;
        using tip_popup = ui::popups::help::help;
        if (kolu_test::whole_program::popped_in<tip_popup>(layer_enum::LAYER_HELP)) {
            program.tap(*kolu_test::whole_program::on_layer<tip_popup>(layer_enum::LAYER_HELP)->confirm());
            return false;
        }
        if (0 == program.app().frame_count() % 6) pupil.act();
        return false;
    };
    ASSERT_TRUE(program.run_until(played, 60 * 240)) << "the run ends; last step " << (steps.empty() ? 0 : steps.back());
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_EQ(8, pupil.guided_swaps());
    EXPECT_EQ(8, pupil.refused()) << "every swipe the guide does not point is refused";
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(56u, steps.back());
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end())) << "the steps only go forward";
    const std::set<std::uint32_t> seen(steps.begin(), steps.end());
    for (std::uint32_t step : {1u, 19u, 23u, 27u, 43u, 45u, 46u, 53u}) EXPECT_TRUE(seen.contains(step)) << step;
    EXPECT_LT(0, match_asked) << "the match lesson asks for three in a row";
    EXPECT_TRUE(match_asked_at.empty()) << "three in a row asked where the lesson does not teach it, at step "
                                        << (match_asked_at.empty() ? 0 : *match_asked_at.begin());
    EXPECT_TRUE(goal_named_unseen_at.empty()) << "the goal named while it is not on the screen";
    EXPECT_EQ((std::set<std::string>{line(lang_enum::TXT_BUBBLE_HELP_MATCH), line(lang_enum::TXT_BUBBLE_HELP_AUTO_MOVE)}),
              stop_bubbles)
        << "the other stops ask for the way to be opened";
    EXPECT_LT(0, goal_named) << "the last stretch names the goal once it shows";

    // The carpet came, and the success form stands with the first clear
    // booked once.
    const auto& outcome = screen->game_data().game_end_data();
    EXPECT_EQ(0u, outcome.fail_reason());
    EXPECT_LE(1u, outcome.star_count());
    EXPECT_TRUE(logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_TUTORIAL_COMPLETE));
    auto* form = screen->result_scene()->result_success();
    ASSERT_TRUE(form);
    ASSERT_TRUE(program.run_until([&] { return form->visible() && form->did_complete_ani(); }));
    // Once the form has played in, the tutorial's end tells what it paid,
    // once.
    EXPECT_NE(std::string::npos, kolu_test::confirm_common_notice(program).find("30"));

    // Nothing of the lesson is left: no overlay, no mask, no step to come.
    EXPECT_EQ(0, on_layer(layer_enum::LAYER_TUTORIAL));
    EXPECT_EQ(0, on_layer(layer_enum::LAYER_TUTORIAL_MASK));
    program.frames(300);
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_EQ(0u, lessons().current_step());
    EXPECT_FALSE(kolu_test::whole_program::popped_in<ui::popups::common::common_popup>(layer_enum::LAYER_COMMON_POPUP))
        << "the notice came once";

    // Back on the map, the first stage played again plays the lesson again.
    program.tap(*form->close_button());
    ASSERT_TRUE(road.map_shown());
    EXPECT_EQ(1, road.start_current_stage(FIRST_STAGE));
    EXPECT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD1_START));
    EXPECT_EQ(hearts, logic::heart::heart_manager::getInstance().heart());
}

// A broken install without the lesson's pictures: the lesson ends at once
// and the first stage plays as a plain run.
TEST_F(tuto_world1_road_test, without_the_lesson_art_the_first_stage_plays_as_a_plain_run) {
    ASSERT_TRUE(road.to_world_map());
    std::filesystem::remove(dirs.cache() / "images/tutorial/tutorial.xml");
    ASSERT_EQ(1, road.start_current_stage());
    ASSERT_TRUE(in_field());
    auto screen = field();
    const auto* play = &stages::game::state::state_play::getInstance();
    ASSERT_TRUE(program.run_until([&] { return screen->state_machine() && play == screen->state_machine()->current_state(); },
                                  60 * 30))
        << "the run reaches play";
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_EQ(0, on_layer(layer_enum::LAYER_TUTORIAL_MASK));
}

}  // namespace
