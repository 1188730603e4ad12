// The splash screen as a phone's first start shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "main.h"
#include "runtime/app/app.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/stage.h"
#include "runtime/io/file_roots.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using common_lib::stage::stage_enum;

struct stage_splash_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings shipped;
    std::unique_ptr<rt::app> program;

    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        char name[] = "kolu";
        char headless[] = "--headless";
        char* args[] = {name, headless};
        program = std::make_unique<rt::app>(rt::app_options::from_args(2, args));
        program->get_stage()->classic_root()->add_child(main::create());
    }
    void frames(int in_count) {
        for (int i = 0; i < in_count; ++i) program->frame();
    }
    static const std::shared_ptr<common_lib::stage::stage_manager>& screens() {
        return common_lib::stage::stage_manager::getInstance();
    }
    static bool splash_shown() {
        return stage_enum::ID_SPLASH == screens()->current_stage_id() && screens()->current_stage()->visible() &&
               screens()->current_stage()->alpha() >= 1;
    }
};

TEST_F(stage_splash_test, holds_its_logos_about_four_seconds_untouchable_then_opens_the_login_on_its_atlas) {
    for (int i = 0; i < 600 && !splash_shown(); ++i) program->frame();
    ASSERT_TRUE(splash_shown());
    const std::filesystem::path folder = std::filesystem::path(KOLU_APP_DIR).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(rt::app::save_picture(program->capture_stage(), (folder / "splash.png").string()));
    const auto atlas = rt::asset_registry::main().get_atlas("login");
    ASSERT_TRUE(atlas);

    // Neither a tap nor the back key skips it.
    program->pointer_down(540, 960);
    program->pointer_up(540, 960);
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
    frames(60 * 3);
    EXPECT_EQ(stage_enum::ID_SPLASH, screens()->current_stage_id());

    frames(60 * 2);
    EXPECT_EQ(stage_enum::ID_LOGIN, screens()->current_stage_id());
    EXPECT_EQ(atlas, rt::asset_registry::main().get_atlas("login")) << "the login screen takes the splash's atlas";
    EXPECT_FALSE(screens()->get_stage(stage_enum::ID_SPLASH)->visible());
}

}  // namespace
