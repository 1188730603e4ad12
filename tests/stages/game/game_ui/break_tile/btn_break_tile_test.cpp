#include "stages/game/game_ui/break_tile/btn_break_tile.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_stage_field.h"
#include "support/game_settings.h"
#include "ui/popups/built_art.h"
#include "ui/util/gpu/button.h"
#include "support/screenshot_file.h"

namespace {

using stages::game::game_ui::break_tile::btn_break_tile;

class btn_break_tile_test : public ::testing::Test {
protected:
    btn_break_tile_test() {
        art_.register_atlas("ingame");
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        button_ = std::make_shared<btn_break_tile>(field_);
        phone_.stage().add_child(button_);
        field_.stand_in().struggle_mode = true;
        field_.stand_in_heroine().one_tile_shields = 3;
    }
    // The registry is reached through main() and outlives the fixture, so the atlas is taken out
    // again before the next test registers its own.
    ~btn_break_tile_test() override { rt::asset_registry::main().remove_atlas("ingame"); }

    // Shows the button as the struggle's check does and taps its middle.
    void show_and_tap() {
        // A failed ASSERT leaves just this helper, and the calling test runs on to its own checks.
        ASSERT_TRUE(button_->set_info(field_.stand_in_heroine().shield_one_tile_count(), 300, 600));
        button_->show();
        phone_.step_ms(50);
        const auto& face = *button_->btn();
        // The button is a direct child of the stage, so its x and y serve as stage coordinates: a
        // face 100 wide at x 300 is tapped at 350.
        phone_.tap(button_->x() + face.width() / 2, button_->y() + face.height() / 2);
        phone_.step_ms(20);
    }

    kolu_test::game_settings settings_;
    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    kolu_test::stand_in_stage_field field_;
    std::shared_ptr<btn_break_tile> button_;
};

TEST_F(btn_break_tile_test, charges_pick_the_face_and_set_info_places_and_pulses) {
    EXPECT_FALSE(button_->visible()) << "hidden until a struggle shows it";
    ASSERT_NE(nullptr, button_->btn());
    // Only 1 to 3 charges are accepted. A refused count must not start the pulse either.
    for (const int bad : {0, 4, -1}) EXPECT_FALSE(button_->set_info(bad, 10, 10)) << bad;
    EXPECT_FALSE(button_->is_pulsing());
    // Taken before the accepted call, so the later comparison shows that a count of 2 swaps the
    // texture.
    const auto three = button_->btn()->up_texture();
    ASSERT_TRUE(button_->set_info(2, 215, 480));
    EXPECT_EQ(2, button_->count());
    EXPECT_NE(three, button_->btn()->up_texture()) << "two charges, another face";
    EXPECT_TRUE(button_->btn()->enabled());
    EXPECT_TRUE(button_->is_pulsing());
    phone_.step_ms(100);
    EXPECT_LT(button_->scale_x(), 1.0) << "the pulse first shrinks";
    EXPECT_GT(button_->scale_x(), 0.94);
    // Hiding mid-pulse must put the scale back to 1, or the next show would start from a shrunken
    // button.
    button_->hide();
    EXPECT_FALSE(button_->visible());
    EXPECT_FALSE(button_->is_pulsing());
    EXPECT_DOUBLE_EQ(1.0, button_->scale_x()) << "at rest again";
    EXPECT_DOUBLE_EQ(215, button_->x());
    EXPECT_DOUBLE_EQ(480, button_->y());
}

TEST_F(btn_break_tile_test, a_tap_in_the_struggle_spends_one_charge_and_hides) {
    show_and_tap();
    EXPECT_EQ(2, field_.stand_in_heroine().shield_one_tile_count());
    EXPECT_EQ(1u, field_.calls_named("change_state_shield_one_tile").size()) << "the shield's break takes over";
    EXPECT_FALSE(button_->visible());
    EXPECT_FALSE(button_->btn()->enabled());
}

TEST_F(btn_break_tile_test, a_tap_after_the_struggle_ended_only_hides) {
    // The helper still expects set_info to succeed, so the ended struggle does not bar the setup;
    // it is the tap that must leave the charges alone.
    field_.stand_in().struggle_mode = false;
    show_and_tap();
    EXPECT_EQ(3, field_.stand_in_heroine().shield_one_tile_count()) << "no charge spent";
    EXPECT_TRUE(field_.calls_named("change_state_shield_one_tile").empty());
    EXPECT_FALSE(button_->visible());
}

TEST_F(btn_break_tile_test, a_tap_with_no_charge_left_spends_nothing) {
    field_.stand_in_heroine().one_tile_shields = 1;
    show_and_tap();
    EXPECT_EQ(0, field_.stand_in_heroine().shield_one_tile_count());
    // The heroine has 0 charges by now, but the button is told 1. The tap has to go by her own
    // count, or it would fall to -1. The helper can't be used here, since it would pass her 0,
    // which set_info refuses.
    button_->set_info(1, 300, 600);
    button_->show();
    phone_.step_ms(50);
    phone_.tap(button_->x() + button_->btn()->width() / 2, button_->y() + button_->btn()->height() / 2);
    phone_.step_ms(20);
    EXPECT_EQ(0, field_.stand_in_heroine().shield_one_tile_count());
    EXPECT_FALSE(button_->visible());
}

// The three faces side by side, for a look.
TEST_F(btn_break_tile_test, screenshot_of_the_three_faces) {
    std::shared_ptr<btn_break_tile> more[2] = {std::make_shared<btn_break_tile>(field_),
                                               std::make_shared<btn_break_tile>(field_)};
    for (int count = 1; count <= 3; ++count) {
        // Counts 1 and 2 use the extra buttons and count 3 the fixture's, which is already on the
        // stage. They stand at x 120, 320 and 520.
        auto& each = count == 3 ? button_ : more[count - 1];
        if (count < 3) phone_.stage().add_child(each);
        each->set_info(count, 120 + 200 * (count - 1), 600);
        each->show();
    }
    phone_.step_ms(200);
    kolu_test::save_screenshot(phone_.screenshot(), "btn_break_tile.png");
}

}  // namespace
