// The road of a first start on a phone with no game server configured: the
// login screen after the splash, the update behind the gauge, start, the
// network check and offline play, the prologue, the world map and its
// first-visit story, which opens the first stage's start information, and
// the start of that stage, whose first run opens as the lesson.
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
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_kolu_walk.h"
#include "stages/login/loading_gauge.h"
#include "stages/login/stage_login.h"
#include "stages/prologue/prologue.h"
#include "stages/prologue/skip.h"
#include "stages/prologue/stage_prologue.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/stage_btn/btn_obj.h"
#include "stages/world/worldmap/stage_btn/play_stage.h"
#include "stages/world/worldmap/worldmap.h"
#include "common_lib/layer/layer_enum.h"
#include "logic/heart/heart_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "support/app/first_start_road.h"
#include "support/app/whole_program.h"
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

TEST_F(login_road_test, a_first_start_updates_then_plays_offline_through_the_prologue_to_the_map_whose_first_stage_opens_the_lesson) {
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

    // The map's first visit tells its story (marked seen) and opens the
    // first stage's start information; START on the tutorial stage costs
    // no heart and raises "event_start".
    kolu_test::first_start_road road(program);
    ASSERT_TRUE(road.map_shown());
    auto* marker = road.world()->get_worldmap()->play_stage_btn();
    ASSERT_TRUE(run_until([&] { return marker->visible() && marker->plate()->visible(); }));
    EXPECT_EQ("1", marker->level_text()->text());
    ASSERT_TRUE(road.play_intro());
    EXPECT_TRUE(logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_INTRO));
    const std::uint32_t hearts = logic::heart::heart_manager::getInstance().heart();
    EXPECT_EQ(1, road.start_current_stage());
    EXPECT_EQ(hearts, logic::heart::heart_manager::getInstance().heart()) << "level 1 costs no heart";

    // Behind the curtain screen 1 builds and its first run is the opening
    // lesson, which starts with the heroine walking in (the lesson's own
    // road to the success form and back is tests/tutorial's).
    ASSERT_TRUE(run_until([] { return stage_enum::ID_FIELD == screens()->current_stage_id(); }));
    auto field = kolu_test::whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
    ASSERT_TRUE(field);
    const auto* walk_in = &stages::game::state::tutorial::world1_start::state_tuto_ready_kolu_walk::getInstance();
    EXPECT_TRUE(program.run_until([&] { return field->state_machine() && walk_in == field->state_machine()->current_state(); },
                                  600));

}

}  // namespace
