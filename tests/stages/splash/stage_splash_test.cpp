// The splash screen as a phone's first start shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "support/app/whole_program.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popups/common/common_popup.h"

namespace {

using common_lib::stage::stage_enum;
using kolu_test::whole_program;

// Members are built in this order and destroyed in reverse, so the program object is made after
// the directories and settings and goes before them.
struct stage_splash_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings shipped;
    whole_program program;

    static const std::shared_ptr<common_lib::stage::stage_manager>& screens() { return whole_program::screens(); }
    // True only once the splash is the current screen, visible and fully opaque, so the picture
    // taken later does not catch it half faded in.
    static bool splash_shown() {
        return stage_enum::ID_SPLASH == screens()->current_stage_id() && screens()->current_stage()->visible() &&
               screens()->current_stage()->alpha() >= 1;
    }
};

TEST_F(stage_splash_test, holds_its_logos_about_four_seconds_untouchable_then_opens_the_login_on_its_atlas) {
    rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
    program.start();
    ASSERT_TRUE(program.run_until(splash_shown, 600));
    const std::filesystem::path folder = std::filesystem::path(KOLU_APP_DIR).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(rt::app::save_picture(program.app().capture_stage(), (folder / "splash.png").string()));
    // Held across the change of screens, so the later comparison can tell whether the login screen
    // uses this same atlas or loaded another.
    const auto atlas = rt::asset_registry::main().get_atlas("login");
    ASSERT_TRUE(atlas);

    // Neither a tap nor the back key skips it.
    program.app().pointer_down(540, 960);
    program.app().pointer_up(540, 960);
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
    // At 60 frames a second this is three seconds, and the next run adds two. The change must
    // therefore fall between frame 180 and frame 300 after the tap, which brackets the four
    // seconds.
    program.frames(60 * 3);
    EXPECT_EQ(stage_enum::ID_SPLASH, screens()->current_stage_id());

    program.frames(60 * 2);
    EXPECT_EQ(stage_enum::ID_LOGIN, screens()->current_stage_id());
    EXPECT_EQ(atlas, rt::asset_registry::main().get_atlas("login")) << "the login screen takes the splash's atlas";
    EXPECT_FALSE(screens()->get_stage(stage_enum::ID_SPLASH)->visible());
}

TEST_F(stage_splash_test, without_its_pictures_it_goes_on_to_the_login_screen_which_tells_the_player) {
    // The copy stands in for the application directory and goes without the login atlas
    // description. It has to be in place before the program starts and looks for its files.
    dirs.mirror_application(KOLU_APP_DIR, {"images/login/login.xml"});
    program.start();
    ASSERT_TRUE(program.run_until([] { return stage_enum::ID_LOGIN == screens()->current_stage_id(); }, 600));
    using ui::popups::common::common_popup;
    // The lambda below and the later lookups share this layer, so the popup waited for is the one
    // read and tapped.
    const auto layer = common_lib::layer::layer_enum::LAYER_COMMON_POPUP;
    ASSERT_TRUE(program.run_until([&] { return whole_program::popped_in<common_popup>(layer); }, 600));
    EXPECT_EQ(logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::TXT_ERROR),
              whole_program::on_layer<common_popup>(layer)->message()->text());

    // Declared before the subscription whose listener writes to it, so the flag outlives that
    // listener.
    bool exit_asked = false;
    rt::subscription exit = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_EXIT_GAME, [&](rt::event&) { exit_asked = true; });
    program.tap(*whole_program::on_layer<common_popup>(layer)->button_of(common_popup::BTN_OK));
    EXPECT_TRUE(program.run_until([&] { return exit_asked; }, 60));
}

}  // namespace
