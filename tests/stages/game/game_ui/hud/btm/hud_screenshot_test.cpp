// The survival bar, the chase gauge and the pause button over a full board,
// for a look at phone size.
#include <gtest/gtest.h>

#include <memory>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "stages/game/game_ui/busy_board.h"
#include "stages/game/game_ui/hud/btm/hud_btm.h"
#include "stages/game/game_ui/hud/chase_gauge/chase_gauge.h"
#include "stages/game/game_ui/hud/survival/hud_survival.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_stage_field.h"
#include "support/game_settings.h"
#include "support/screenshot_file.h"
#include "ui/popups/built_art.h"

namespace {

// Nothing is asserted here; the saved picture is the result. The board is added first so that the
// bar, gauge and button are drawn over it.
TEST(hud_screenshot_test, survival_bar_chase_gauge_and_pause_button_over_the_board) {
    kolu_test::game_settings settings;
    ui_test::built_art art;
    art.register_atlas("ingame");
    art.register_atlas("outgame");
    // The language is chosen before the survival bar is built, so its level text comes out in it.
    logic::lang::lang_manager::getInstance().set_lang(logic::lang::lang_enum::LANG_CHN);
    rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
    kolu_test::stepped_app phone;
    kolu_test::stand_in_stage_field field;
    phone.stage().add_child(kolu_test::busy_board());

    auto survival = std::make_shared<stages::game::game_ui::hud::survival::hud_survival>();
    phone.stage().add_child(survival);
    survival->set_info(5);
    survival->set_dist(1234);
    survival->show();
    auto gauge = std::make_shared<stages::game::game_ui::hud::chase_gauge::chase_gauge>();
    phone.stage().add_child(gauge);
    // A ratio of 0.35 fills the gauge to 0.65 and gives the surprised face. The gauge was built
    // without a stage, so no marks pop into the picture.
    gauge->set_info(0.35);
    auto bar = std::make_shared<stages::game::game_ui::hud::btm::hud_btm>(field);
    bar->set_y(1366);
    phone.stage().add_child(bar);
    bar->show();
    // 600 ms outlast the survival bar's half-second slide, so it is at rest in the shot.
    phone.step_ms(600);
    kolu_test::save_screenshot(phone.screenshot(), "hud_survival_chase_pause.png");
    // There is no fixture to clean up, so the test takes both atlases out itself.
    rt::asset_registry::main().remove_atlas("ingame");
    rt::asset_registry::main().remove_atlas("outgame");
}

}  // namespace
