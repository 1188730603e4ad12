// A run that reaches its goal, on the real game screen: from the opening
// through play, the closing sweep over the last rows and the carpet to the
// success form, uploaded once on the way; the form's close back to the
// world map; a second run started from the form on the shown screen; an
// arrival in the same update as a granted sweep, which ends the run once;
// and a success form whose art cannot load, which still leads to the map.
#include <gtest/gtest.h>

#include <algorithm>

#include "common_lib/stage/stage_enum.h"
#include "logic/enums.h"
#include "logic/game/game_end_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/user_data.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/hud/top/hud_top.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/seams/seam_fixture.h"
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"
#include "stages/game/state/ready/state_ready_running_appear.h"
#include "stages/game/tile/tile_list.h"
#include "support/readable_text.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/ranking/ranking.h"

namespace {

using common_lib::stage::stage_enum;
using stages::game::state::state_play;
using strings = seam_test::strings;
namespace end_state = stages::game::state::game_end;

class success_road_test : public seam_test::seam_fixture {
protected:
    static stages::game::result::success::form_success* success_form() {
        auto* results = screen()->result_scene();
        return results ? results->result_success() : nullptr;
    }
    static bool success_form_shown() {
        auto* form = success_form();
        return form && form->visible() && screen()->result_scene()->visible();
    }

    // The first run of a visit on the short road, played to its success form.
    strings play_to_success() {
        open_own_stage(road_row(SHORT_ROAD));
        if (HasFatalFailure()) return {};
        // The board as the carpet takes over, the HUD once it hands over.
        const auto at_carpet = [this] {
            const bool in_carpet = &end_state::state_move_carpet::getInstance() == current();
            if (in_carpet && !carpet_seen_) rows_at_carpet_ = screen()->tile_list()->tile_length();
            if (!in_carpet && carpet_seen_ && !carpet_left_) hud_shown_after_carpet_ = screen()->hud_top()->visible();
            carpet_left_ = carpet_left_ || (carpet_seen_ && !in_carpet);
            carpet_seen_ = carpet_seen_ || in_carpet;
            return false;
        };
        strings road = road_until([&] { return at_carpet() || success_form_shown(); });
        return road;
    }

    bool carpet_seen_ = false;
    bool carpet_left_ = false;
    bool hud_shown_after_carpet_ = true;
    std::size_t rows_at_carpet_ = 0;
};

TEST_F(success_road_test, a_run_reaches_its_goal_uploads_once_in_the_carpet_and_its_success_form_leads_back_to_the_map) {
    auto& user = logic::user::user_data::getInstance();
    const double gold_before = user.gold();
    const strings road = play_to_success();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ((strings{"chaser appear", "run", "backstep", "start", "play", "tile breaker", "carpet", "succ walk",
                       "stop hero", "result"}),
              road);
    ASSERT_TRUE(success_form_shown());
    EXPECT_TRUE(carpet_seen_);
    EXPECT_FALSE(hud_shown_after_carpet_) << "the HUD goes with the carpet";
    EXPECT_EQ(0u, rows_at_carpet_) << "and the board with it";

    const auto& result = run().game_end_data();
    EXPECT_LE(1u, result.star_count());
    EXPECT_EQ(0u, result.fail_reason());
    EXPECT_EQ((strings{"carpet"}), uploads_) << "exactly one upload, made in the carpet";
    const auto ends = ends_received(1);
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ("1", ends[0].field("is_arrived"));
    EXPECT_EQ(std::to_string(run().current_stage_distance()), ends[0].field("dist"));
    EXPECT_EQ(std::to_string(result.star_count()), ends[0].field("star"));
    // Offline the result is booked on the device.
    auto& records = logic::stage_data::info::stage_info_manager::getInstance();
    EXPECT_EQ(result.star_count(), records.get_star(9001));
    EXPECT_EQ(static_cast<std::uint32_t>(result.total_score()), records.get_data(9001)->best_score());
    EXPECT_DOUBLE_EQ(gold_before + result.total_gold(), user.gold());

    ASSERT_TRUE(frames_until([] { return success_form()->did_complete_ani(); }, 600));
    tap_on(*success_form()->close_button());
    ASSERT_TRUE(frames_until([] { return stage_enum::ID_WORLD == screens()->current_stage_id(); }, 600));
    EXPECT_EQ((strings{"result"}), states_at(logic::EventIDManager::BACK)) << "close raises back once";
    frames(5);
    for (const char* atlas : {"tile", "tile_attack", "ingame"}) EXPECT_FALSE(has_atlas(atlas)) << atlas;
    EXPECT_EQ(1u, ends_received(1).size()) << "nothing more was uploaded";
}

TEST_F(success_road_test, every_button_of_the_settled_success_form_shows_clear_of_the_ranking_strip_and_takes_its_tap) {
    ui::ranking::ranking::install();
    play_to_success();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(frames_until([] { return success_form()->did_complete_ani(); }, 600));
    // The road's own stage has no ranking, so the strip went at once: it
    // comes back as a stage of the first world shows it, offline with its
    // connect panel.
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    popups.show(ui::popup::gpu::popup_enums::POPUP_RANKING,
                rt::payload(rt::payload_record{{"center_popup_index", -1}, {"stage_index", 102}}));
    frames(90);
    ASSERT_TRUE(success_form()->next_button()->visible());
    kolu_test::save_screenshot(phone_.app().screenshot(), "success_form_with_strip.png");
    ASSERT_TRUE(popups.is_show(ui::popup::gpu::popup_enums::POPUP_RANKING))
        << "the strip stands beside the form";
    kolu_test::expect_clear_screen(phone_.app().stage(), *success_form(), "success form");
    kolu_test::expect_readable_texts(phone_.app().stage(), *success_form(), [&] { return phone_.app().screenshot(); }, "success form");
}

TEST_F(success_road_test, a_second_run_started_from_the_success_form_takes_the_short_opening_on_the_same_run_data) {
    play_to_success();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(success_form_shown());
    stages::game::game_data* first = &run();
    ASSERT_TRUE(frames_until([] { return success_form()->did_complete_ani(); }, 600));

    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_START);
    EXPECT_TRUE(run().is_start_consecutively());
    // The run waits for its intro, then starts over on the same record.
    const strings road = road_to(state_play::getInstance());
    EXPECT_EQ((strings{"result", "running appear", "run", "backstep", "start", "play"}), road);
    EXPECT_FALSE(screen()->result_scene()->visible()) << "the result scene went";
    EXPECT_EQ(first, &run()) << "the same run data, reset";
    EXPECT_EQ(0u, run().game_end_data().star_count());
    EXPECT_GT(SHORT_ROAD_ROWS, run().dist()) << "the distance starts again";
    EXPECT_EQ((strings{"carpet"}), uploads_) << "the new run has uploaded nothing yet";
}

TEST_F(success_road_test, an_arrival_in_the_update_that_granted_a_sweep_enters_the_carpet_once_and_pays_once) {
    // Stage 110 (level 10) pays two magic dice on its first clear (online the
    // server hands them over, on the upload that must come once).
    auto& user = logic::user::user_data::getInstance();
    const double gold_before = user.gold();
    open_own_stage(road_row(SHORT_ROAD, 110));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ("play", road_to(state_play::getInstance()).back());
    screen()->add_score(1500, stages::game::istage_field::NO_MATCH_KIND);
    // One update: the free way over the last rows grants the closing sweep,
    // then the board runs out and she arrives.
    ASSERT_TRUE(screen()->brain().start_end_of_board_sweep());
    ASSERT_TRUE(screen()->set_game_end(logic::enums::DEAD_REASON_NONE));
    const strings road = road_to(end_state::reward::state_show_reward_popup::getInstance(), 1800);
    EXPECT_EQ(1, std::count(road.begin(), road.end(), "carpet")) << testing::PrintToString(road);
    EXPECT_EQ(0, std::count(road.begin(), road.end(), "tile breaker")) << "the booked sweep was dropped";
    EXPECT_EQ((strings{"carpet"}), uploads_);
    EXPECT_EQ(1u, ends_received(1).size());
    const auto& result = run().game_end_data();
    EXPECT_EQ(3u, result.star_count());
    EXPECT_DOUBLE_EQ(gold_before + result.total_gold(), user.gold()) << "the gold booked once";
}

TEST_F(success_road_test, a_success_form_whose_art_cannot_load_still_leads_back_to_the_map) {
    ASSERT_NO_FATAL_FAILURE(remove_art("field/result_success"));
    open_own_stage(road_row(SHORT_ROAD));
    ASSERT_FALSE(HasFatalFailure());
    road_until([] { return stage_enum::ID_WORLD == screens()->current_stage_id(); }, 3600);
    EXPECT_EQ(stage_enum::ID_WORLD, screens()->current_stage_id()) << "not left on an empty screen";
    EXPECT_EQ((strings{"result"}), states_at(logic::EventIDManager::BACK)) << "as the form's close would";
    EXPECT_EQ((strings{"carpet"}), uploads_) << "the run was booked before";
}

}  // namespace
