// The whole program started headless from the build's application
// directory, with empty storage and cache directories, as on a first start.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "runtime/io/file_roots.h"
#include "support/app/whole_program.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "update/data_update.h"

namespace {

using common_lib::stage::stage_enum;
using common_lib::stage::stage_id;

struct startup_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::whole_program program;

    void start() {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        program.start();
    }
    // Runs frames until in_done holds; false when it still does not after
    // twenty seconds of the program's time.
    bool run_until(const std::function<bool()>& in_done) { return program.run_until(in_done, 1200); }
    static bool showing(stage_id in_id) {
        const auto& screens = common_lib::stage::stage_manager::getInstance();
        return screens->current_stage_id() == in_id && screens->current_stage()->visible();
    }
};

TEST_F(startup_test, a_first_start_shows_the_splash_screen_and_the_update_unpacks_the_archive_into_the_cache) {
    kolu_test::game_settings shipped;
    start();
    ASSERT_TRUE(run_until([] { return showing(stage_enum::ID_SPLASH); }));

    // The login screen asks for the update once the splash is over.
    bool updated = false;
    rt::subscription done = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_COMPLETE_UPDATE_DATA, [&](rt::event&) { updated = true; });
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_UPDATE_DATA);
    ASSERT_TRUE(run_until([&] { return updated; }));
    EXPECT_TRUE(std::filesystem::exists(dirs.cache() / update::data_update::UNPACKED_MARK_FILENAME));
    EXPECT_TRUE(std::filesystem::exists(dirs.cache() / "images/atlas/outgame.png"));
    // The new resource version is written a moment later.
    EXPECT_TRUE(run_until([&] { return std::filesystem::exists(dirs.storage() / update::data_update::VERSION_FILENAME); }));

    // Offline play, as the login screen starts it: the tables and atlases
    // come from the unpacked cache and a first start ends on the prologue.
    logic::game::game_manager& game = logic::game::game_manager::getInstance();
    game.init_etc();
    EXPECT_TRUE(run_until([] { return showing(stage_enum::ID_PROLOGUE); }));
    EXPECT_TRUE(game.broken_tables().empty());
}

TEST_F(startup_test, a_desktop_debug_build_opens_the_login_screen) {
    kolu_test::game_settings desktop(R"({"build_mode":"local"})");
    start();
    EXPECT_TRUE(run_until([] { return showing(stage_enum::ID_LOGIN); }));
}

}  // namespace
