/*
 * Checks the survival bar's level picture, its distance text and its slide from y -144 to 0 and
 * back. The slide is linear and takes half a second; the bar stays visible until a slide out is
 * over, and a show that comes in the meantime is dropped. Time moves only when the test steps the
 * app, so the halfway positions can be checked.
 */
#include "stages/game/game_ui/hud/survival/hud_survival.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "support/app/stepped_app.h"
#include "support/game_settings.h"
#include "ui/popups/built_art.h"

namespace {

using stages::game::game_ui::hud::survival::hud_survival;

std::shared_ptr<rt::texture> ingame(const std::string& in_name) {
    // The tests compare textures by pointer, which relies on a repeated lookup of one name giving
    // the same object.
    return common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", in_name);
}

class hud_survival_test : public ::testing::Test {
protected:
    hud_survival_test() {
        art_.register_atlas("ingame");
        logic::lang::lang_manager::getInstance().set_lang(logic::lang::lang_enum::LANG_CHN);
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        hud_ = std::make_shared<hud_survival>();
        phone_.stage().add_child(hud_);
    }
    ~hud_survival_test() override { rt::asset_registry::main().remove_atlas("ingame"); }


    kolu_test::game_settings settings_;
    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    std::shared_ptr<hud_survival> hud_;
};

TEST_F(hud_survival_test, levels_pick_their_picture_and_others_fall_back_to_level_four) {
    // The word is read from the language table, so the test holds for whatever the table says.
    const std::string word = logic::lang::text_of(logic::lang::lang_enum::TXT_LEVEL);
    struct row {
        std::uint32_t level;
        const char* picture;
    };
    ASSERT_FALSE(word.empty());
    // 9 and 0 lie outside levels 1 to 8 and borrow the picture of level 4, but the text still
    // gives the real number. Level 3 comes last to show that the fallback does not stick.
    for (const row& each : {row{1, "hud/survival/lv1"}, row{8, "hud/survival/lv8"}, row{9, "hud/survival/lv4"},
                            row{0, "hud/survival/lv4"}, row{3, "hud/survival/lv3"}}) {
        ASSERT_TRUE(hud_->set_info(each.level));
        ASSERT_NE(nullptr, hud_->level_picture());
        EXPECT_EQ(ingame(each.picture), hud_->level_picture()->get_texture()) << each.level;
        EXPECT_EQ(word + " " + std::to_string(each.level), hud_->level_text()->text());
    }
}

TEST_F(hud_survival_test, distance_is_the_plain_number_in_metres_and_reset_empties_it) {
    hud_->set_dist(12345);
    EXPECT_EQ("12345m", hud_->dist_text()->text());
    // A distance of zero is still a value and shows "0m"; only a reset leaves the text empty.
    hud_->set_dist(0);
    EXPECT_EQ("0m", hud_->dist_text()->text());
    hud_->reset();
    EXPECT_EQ("", hud_->dist_text()->text());
}

TEST_F(hud_survival_test, slides_down_in_half_a_second_and_back_up_then_hides) {
    EXPECT_FALSE(hud_->visible()) << "hidden until first shown";
    EXPECT_DOUBLE_EQ(-144, hud_->y());
    hud_->show();
    EXPECT_TRUE(hud_->visible());
    phone_.step_ms(250);
    // The bar moves 144 / 500 = 0.288 a millisecond, so the 8 allows for about 28 ms of frame
    // rounding.
    EXPECT_NEAR(-72, hud_->y(), 8) << "linear: halfway at half time";
    EXPECT_TRUE(hud_->is_sliding());
    phone_.step_ms(300);
    EXPECT_DOUBLE_EQ(0, hud_->y());
    EXPECT_FALSE(hud_->is_sliding());
    hud_->set_visible(true);
    EXPECT_TRUE(hud_->visible());
    hud_->set_visible(false);
    phone_.step_ms(200);
    EXPECT_TRUE(hud_->visible()) << "still sliding out";
    // The slide out is 200 ms old here; with the next 400 ms it is past its 500, so the bar ends
    // hidden unless this show had turned it round.
    hud_->show();
    phone_.step_ms(400);
    EXPECT_FALSE(hud_->visible()) << "a show during the slide out is ignored";
    EXPECT_DOUBLE_EQ(-144, hud_->y());
    hud_->hide();
    EXPECT_FALSE(hud_->is_sliding()) << "hiding a hidden bar does nothing";
}

TEST_F(hud_survival_test, clear_stops_the_slide_and_releases_everything) {
    hud_->set_info(2);
    hud_->show();
    phone_.step_ms(100);
    EXPECT_TRUE(hud_->clear());
    EXPECT_FALSE(hud_->is_sliding());
    EXPECT_EQ(0u, hud_->num_children());
    // The slide would have ended within this time, so a tween left running would still get to act
    // on the released parts.
    phone_.step_ms(600);
    EXPECT_TRUE(hud_->set_dist(3)) << "a cleared bar takes calls without effect";
}

}  // namespace
