// The road of a first start on a phone with no game server configured: the
// login screen after the splash, the update behind the gauge, start, the
// network check and offline play, the prologue, the world map, the start of
// its first stage, that stage's first run played to its end by a player who
// reads the board, the success form, and back to the map with the stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "common_lib/font/font_finder.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/EventIDManager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "stages/game/brain.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end_data.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/game/state/game_end/state_move_carpet.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/state_ready_backstep.h"
#include "stages/game/state/ready/state_ready_chaser_appear.h"
#include "stages/game/state/ready/state_ready_run.h"
#include "stages/game/state/ready/state_start.h"
#include "stages/game/state/state_play.h"
#include "stages/game/tile/tile_list.h"
#include "stages/login/loading_gauge.h"
#include "stages/login/stage_login.h"
#include "stages/prologue/prologue.h"
#include "stages/prologue/skip.h"
#include "stages/prologue/stage_prologue.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/stage_btn/btn_obj.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "stages/world/worldmap/stage_btn/star.h"
#include "stages/world/worldmap/stage_btn/play_stage.h"
#include "stages/world/worldmap/worldmap.h"
#include "common_lib/layer/layer_enum.h"
#include "logic/heart/heart_manager.h"
#include "ui/popups/help/help.h"
#include "ui/popups/start_info/btn_start.h"
#include "ui/popups/start_info/start_info.h"
#include "support/app/whole_program.h"
#include "support/game/board_player.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::stage::stage_enum;
using common_lib::stage::stage_id;
using stages::login::stage_login;

struct login_road_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings shipped;
    kolu_test::whole_program program;

    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        program.start();
    }
    // Screen 1 lets its visit go while the program still runs.
    void TearDown() override {
        screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
    }
    bool run_until(const std::function<bool()>& in_done) { return program.run_until(in_done); }
    static const std::shared_ptr<common_lib::stage::stage_manager>& screens() { return kolu_test::whole_program::screens(); }
    static std::shared_ptr<stage_login> login() { return kolu_test::whole_program::screen<stage_login>(stage_enum::ID_LOGIN); }
    void tap(const rt::display_object& in_object) { program.tap(in_object); }
};

TEST_F(login_road_test, a_first_start_updates_then_plays_offline_through_the_prologue_to_the_map_whose_first_stage_is_won_and_shows_its_stars) {
    ASSERT_TRUE(run_until([] { return stage_enum::ID_SPLASH == screens()->current_stage_id(); }));
    ASSERT_TRUE(run_until([] { return stage_enum::ID_LOGIN == screens()->current_stage_id(); }));
    auto screen = login();
    ASSERT_TRUE(screen);

    // The phone's update runs behind the gauge, then start shows.
    ASSERT_TRUE(run_until([&] { return screen->gauge() && screen->gauge()->is_ticking(); }));
    EXPECT_FALSE(screen->start_button()->visible());
    ASSERT_TRUE(run_until([&] { return screen->start_button()->visible(); }));
    // A phone build ships no font of its own: the device's draws the labels.
    EXPECT_FALSE(rt::fonts::current()
                     .resolve(common_lib::font::font_finder::getInstance().title_font_gpu(), 40, false)
                     .empty());
    EXPECT_FALSE(screen->gauge()->visible());
    EXPECT_TRUE(std::filesystem::exists(dirs.cache() / "images/atlas/outgame.png"));

    tap(*screen->start_button());
    EXPECT_TRUE(screen->did_start_loading()) << "no server configured: offline at once";
    EXPECT_FALSE(conf::use_server());
    EXPECT_TRUE(screen->gauge()->visible());
    EXPECT_EQ(stages::login::loading_gauge::LEVEL_FILE_VERSION_REQ, screen->gauge()->current_level());

    ASSERT_TRUE(run_until([] { return stage_enum::ID_PROLOGUE == screens()->current_stage_id(); }));
    EXPECT_EQ(stage_enum::ID_LOGIN, screens()->prev_stage_id());
    EXPECT_TRUE(logic::game::game_manager::getInstance().broken_tables().empty());
    ASSERT_TRUE(screen->gauge());
    EXPECT_NE(std::string::npos, screen->gauge()->upper_text().find("(100%)"));
    // The login screen fades out and lets its contents go.
    EXPECT_TRUE(run_until([&] { return !screen->visible(); }));
    EXPECT_FALSE(screen->gauge());

    // The story is leafed through to its last page, whose start leads to the world map.
    auto story = kolu_test::whole_program::screen<stages::prologue::stage_prologue>(stage_enum::ID_PROLOGUE);
    ASSERT_TRUE(run_until([&] { return story->is_loaded_prologue() && story->visible(); }));
    while (!story->pages()->is_last_page()) {
        ASSERT_TRUE(story->right_arrow()->visible());
        tap(*story->right_arrow());
    }
    ASSERT_TRUE(story->start_button()->visible());
    tap(*story->start_button());
    EXPECT_TRUE(run_until([] { return stage_enum::ID_WORLD == screens()->current_stage_id(); }));
    EXPECT_TRUE(logic::game::save_data::getInstance().did_show_prologue());

    // The map's first stage opens its start information; START on the
    // tutorial stage costs no heart and raises "event_start".
    auto world = kolu_test::whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
    ASSERT_TRUE(run_until([&] { return world->is_loaded_worldmap() && world->visible(); }));
    auto* marker = world->get_worldmap()->play_stage_btn();
    ASSERT_TRUE(run_until([&] { return marker->visible() && marker->plate()->visible(); }));
    EXPECT_EQ("1", marker->level_text()->text());
    const std::uint32_t hearts = logic::heart::heart_manager::getInstance().heart();
    int starts = 0;
    auto start_sub = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_START,
                                                                        [&](rt::event&) { ++starts; });
    program.frames(60);
    tap(*marker->plate());
    using info = ui::popups::start_info::start_info;
    ASSERT_TRUE(run_until([] { return kolu_test::whole_program::popped_in<info>(common_lib::layer::layer_enum::LAYER_POPUP); }));
    auto popup = kolu_test::whole_program::on_layer<info>(common_lib::layer::layer_enum::LAYER_POPUP);
    program.frames(40);
    tap(*popup->start_button()->button());  // to the items
    program.frames(40);
    ASSERT_EQ(info::STEP_ITEM, popup->current_step());
    tap(*popup->start_button()->button());
    // First-time tips come before the start; each is confirmed.
    for (int tip = 0; tip < 8 && 0 == starts; ++tip) {
        using tip_popup = ui::popups::help::help;
        if (!run_until([&] {
                return 0 < starts || kolu_test::whole_program::popped_in<tip_popup>(common_lib::layer::layer_enum::LAYER_POPUP);
            }))
            break;
        if (0 < starts) break;
        auto shown = kolu_test::whole_program::on_layer<tip_popup>(common_lib::layer::layer_enum::LAYER_POPUP);
        program.frames(60);
        tap(*shown->confirm());
        program.frames(30);
    }
    EXPECT_TRUE(run_until([&] { return 0 < starts; }));
    EXPECT_EQ(1, starts);
    EXPECT_EQ(hearts, logic::heart::heart_manager::getInstance().heart()) << "level 1 costs no heart";

    // Behind the curtain screen 1 builds and its first run opens with the
    // chaser behind the heroine; the ready chain, sampled every frame, leads
    // into play on a moving board.
    ASSERT_TRUE(run_until([] { return stage_enum::ID_FIELD == screens()->current_stage_id(); }));
    auto field = kolu_test::whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
    ASSERT_TRUE(field);
    namespace ready = stages::game::state::ready;
    const stages::game::brain::play_state* play = &stages::game::state::state_play::getInstance();
    std::vector<const stages::game::brain::play_state*> seen;
    const auto sample = [&] {
        auto* machine = field->state_machine();
        const auto* now = machine ? machine->current_state() : nullptr;
        if (now && (seen.empty() || seen.back() != now)) seen.push_back(now);
        return play == now;
    };
    ASSERT_TRUE(program.run_until(sample, 2400)) << seen.size() << " states";
    const std::vector<const stages::game::brain::play_state*> opening = {
        &ready::state_ready_chaser_appear::getInstance(), &ready::state_ready_run::getInstance(),
        &ready::state_ready_backstep::getInstance(), &ready::state_start::getInstance(), play};
    EXPECT_EQ(opening, seen);
    auto* board = field->tile_list();
    ASSERT_TRUE(board && board->visible());
    const double board_y = board->y();
    program.frames(10);
    EXPECT_EQ(play, field->state_machine()->current_state());
    EXPECT_NE(board_y, board->y()) << "the board moves";

    // The player reads the board every tenth of a second and swipes; a tip
    // that pauses the run is read and confirmed.
    kolu_test::board_player player(program.app(), *field);
    const stages::game::brain::play_state* result = &stages::game::state::game_end::state_result::getInstance();
    const auto played = [&] {
        sample();
        if (result == field->state_machine()->current_state()) return true;
        using tip_popup = ui::popups::help::help;
        if (kolu_test::whole_program::popped_in<tip_popup>(common_lib::layer::layer_enum::LAYER_HELP)) {
            tap(*kolu_test::whole_program::on_layer<tip_popup>(common_lib::layer::layer_enum::LAYER_HELP)->confirm());
        } else if (0 == program.app().frame_count() % 6) {
            if (auto move = player.pick()) player.play(*move);
        }
        return false;
    };
    ASSERT_TRUE(program.run_until(played, 9000)) << "the run ends";
    EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), &stages::game::state::game_end::state_move_carpet::getInstance()))
        << "she reached the goal";
    const auto& outcome = field->game_data().game_end_data();
    EXPECT_EQ(0u, outcome.fail_reason());
    const std::uint32_t won = outcome.star_count();
    EXPECT_LE(1u, won);

    // The success form tells the stars; its close leads back to the map.
    auto* form = field->result_scene()->result_success();
    ASSERT_TRUE(form);
    ASSERT_TRUE(run_until([&] { return form->visible() && form->did_complete_ani(); }));
    int backs = 0;
    auto back_sub = logic::game::game_bus::getInstance().add_listener(logic::EventIDManager::BACK, [&](rt::event&) { ++backs; });
    tap(*form->close_button());
    EXPECT_EQ(1, backs);
    ASSERT_TRUE(program.run_until([] { return stage_enum::ID_WORLD == screens()->current_stage_id(); }, 600));
    ASSERT_TRUE(run_until([&] { return world->is_loaded_worldmap() && world->visible(); }));
    auto button = world->get_worldmap()->get_stage_btn(101);
    ASSERT_TRUE(button);
    EXPECT_EQ(won, button->star_count());
    EXPECT_TRUE(button->get_star()->visible());
}

}  // namespace
