// The heroine drawn headless mid-run on the sandbox board: from behind,
// setting off to the next column with her dust, her shield, her moves
// label and a word in her bubble; then facing the player with a worried
// face. The pictures are left in the build's screenshots folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/character/hero/hero_fixture.h"
#include "obj/item/shield.h"
#include "runtime/display/image.h"
#include "runtime/io/file_roots.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "runtime/text/fonts.h"
#include "stages/game/game_ui/bubble_help/bubble_help_enum.h"
#include "support/screenshot_file.h"
#include "ui/figure/figure_enum.h"

namespace {

using V = std::vector<std::uint32_t>;

class hero_shot_test : public obj_test::hero_fixture {
protected:
    // The one-pixel bitmap is stretched over the whole 768 x 1366 screen and inserted at child
    // index 0, so it lies behind everything the fixture put on the stage. The font check is an
    // EXPECT because googletest's fatal ASSERT macros cannot be used in a constructor.
    hero_shot_test() {
        auto backdrop = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, 0xFF3B2A4A)));
        backdrop->set_width(768);
        backdrop->set_height(1366);
        phone_.stage().add_child_at(backdrop, 0);
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        logic::lang::lang_manager::getInstance().set_lang(logic::lang::lang_enum::LANG_CHN);
        EXPECT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
    }

    void save(const std::string& in_name) { kolu_test::save_screenshot(phone_.screenshot(), in_name); }
};

TEST_F(hero_shot_test, she_reads_as_a_runner_on_the_board_from_behind_and_from_the_front) {
    wait_for_views();
    hero_->reset();
    hero_->refresh();
    // Speed 0 keeps the board still for the picture, and auto_move also refuses at that speed.
    board_->util_physics().set_tile_velocity(0);
    board_->set_y(1060);
    // Column 3 holds 0 in each row except the sixth, which has a coin (26), so an open lane runs
    // up the middle of the picture.
    lay({V{2, 0, 26, 0, 3, 5, 1}, V{4, 1, 0, 0, 26, 2, 3}, V{5, 3, 2, 0, 0, 4, 2}, V{1, 5, 4, 0, 27, 1, 5},
         V{3, 2, 1, 0, 4, 21, 2}, V{2, 4, 5, 26, 1, 3, 4}, V{5, 1, 3, 0, 2, 4, 1}, V{4, 3, 2, 0, 5, 1, 3},
         V{1, 2, 4, 0, 3, 5, 2}, V{3, 5, 1, 0, 4, 2, 1}});
    set_stage_type(1);
    ASSERT_TRUE(hero_->check_show_shield_item(false));
    hero_->set_move_count(12);
    hero_->refresh_visible_move_count();
    hero_->show_bubble_help(stages::game::game_ui::bubble_help::bubble_help_enum::TYPE_AUTO_MOVE, false);
    chaser_->update_pos(hero_->x(), hero_->y(), false);
    // With this mode off auto_move refuses, so her own planning cannot replace the target set on
    // the next line.
    stage_.stand_in().hero_move_mode = false;
    ASSERT_TRUE(hero_->set_move_target(4));
    // Six frames are too few to finish the move: one column takes nineteen at her normal speed.
    // The skeleton clock is advanced by the same FRAME as her update, so her pose keeps step with
    // her position.
    for (int frame = 0; frame < 6; ++frame) {
        hero_->update(FRAME);
        rt::skeleton_clock::main().advance_sec(FRAME);
        phone_.frame();
    }
    phone_.step_ms(300);
    EXPECT_TRUE(hero_->shield()->visible());
    save("hero_run_back.png");

    hero_->hide_bubble_help(false);
    ASSERT_TRUE(hero_->set_view_front(ui::figure::figure_enum::EMOTION_HELP));
    phone_.frame();
    save("hero_front.png");
}

}  // namespace
