// A new player's first stage in the whole program, offline: the road from
// the first start through the prologue and the map to stage 1, whose START
// costs no heart and opens the lesson; a player who taps where the lesson
// asks and swipes only where its guides point (a swipe elsewhere is
// refused) takes it through its 57 steps to the carpet and the success
// form; the first clear is booked once; nothing of the lesson is left
// running after its end, and the stage played again plays it again.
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
#include "stages/game/game_data.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/state_move_carpet.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/game/state/state_play.h"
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
    const auto played = [&] {
        if (lessons().is_playing() && (steps.empty() || steps.back() != lessons().current_step()))
            steps.push_back(lessons().current_step());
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
