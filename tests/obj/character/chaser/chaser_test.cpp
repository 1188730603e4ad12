/*
 * Sends one chaser through its motions and checks its place, size, alpha and eyes after measured
 * stretches of time. Time passes only through phone_.step_ms(), so a motion can be looked at in
 * its middle or at its exact end. Each motion turns the point it is given into the figure's top
 * left corner with its own offset, and the expected numbers follow from that. The eyes are read
 * from the figure's children, so these tests depend on their order.
 */
#include "obj/character/chaser/chaser.h"

#include <gtest/gtest.h>

#include <memory>

#include "logic/enums.h"
#include "obj/character/chaser/chaser_obj.h"
#include "runtime/display/asset_registry.h"
#include "support/app/stepped_app.h"
#include "ui/popups/built_art.h"

namespace obj::character::chaser {
namespace {

// A chaser on a headless phone screen of 768 x 1366 pixels (the design
// layout one to one), with the built "ingame" atlas.
class chaser_test : public ::testing::Test {
protected:
    chaser_test() {
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        art_.register_atlas("ingame");
        phone_.stage().add_child(chaser_);
    }
    ~chaser_test() override {
        // The chaser lets go of its figure and leaves the stage before the atlas is removed. The
        // registry outlives the fixture, so an atlas left in it would carry over into the next
        // test.
        chaser_->clear();
        chaser_->remove_from_parent();
        rt::asset_registry::main().remove_atlas("ingame");
    }

    // The eyes that show: "normal", "eat" or "none".
    std::string eyes() const {
        // obj() is null once the chaser is cleared, so this must not be called after clear().
        const auto& figure = *chaser_->obj();
        // The figure's children: the body, the normal pair, the eating pair.
        const bool normal = figure.child_at(1)->visible();
        const bool eat = figure.child_at(2)->visible();
        return normal ? (eat ? "both" : "normal") : (eat ? "eat" : "none");
    }
    // in_pair is the child's index in the figure: 1 for the normal eyes, 2 for the eating ones.
    double eye_alpha(int in_pair) const { return chaser_->obj()->child_at(in_pair)->alpha(); }

    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    std::shared_ptr<chaser> chaser_ = std::make_shared<chaser>();
};

TEST_F(chaser_test, it_starts_just_below_the_screen_with_the_normal_eyes_and_the_figure_at_the_500_unit_ratio) {
    EXPECT_EQ(0, chaser_->x());
    EXPECT_EQ(1366, chaser_->y());
    EXPECT_DOUBLE_EQ(0.7, chaser_->alpha());
    EXPECT_FALSE(chaser_->touchable());
    EXPECT_EQ("normal", eyes());
    EXPECT_DOUBLE_EQ(768.0 / 500, chaser_->obj()->scale_x());
    EXPECT_EQ(320, chaser_->obj()->img_height());
    // The floor is the smallest y a glide may reach, the place where the figure's foot meets the
    // bottom of the screen.
    EXPECT_EQ(1366 - 320, chaser_->min_y());
}

TEST_F(chaser_test, a_follow_without_a_glide_is_exact_and_cut_to_whole_numbers) {
    EXPECT_TRUE(chaser_->update_pos(319.6, 500, false));
    // A follow takes 300 from x and adds 100 to y: 319.6 gives 19.6, cut to 19, and 500 gives 600.
    EXPECT_EQ(19, chaser_->x());
    EXPECT_EQ(600, chaser_->y());
    EXPECT_FALSE(chaser_->update_pos(319.6, 500, false));
    // 319.2 is also cut to 19, so the target is the same one and even a glide is refused.
    EXPECT_FALSE(chaser_->update_pos(319.2, 500, true));
}

TEST_F(chaser_test, a_glide_stops_at_the_floor_then_pulses_around_its_box) {
    ASSERT_TRUE(chaser_->update_pos(400, 500, true));
    phone_.step_ms(1500);
    EXPECT_EQ(100, chaser_->x());
    // The target would be y 600, above the floor at 1046, so the glide ends at 1046.
    EXPECT_EQ(chaser_->min_y(), chaser_->y());
    EXPECT_DOUBLE_EQ(1, chaser_->scale_x());
    // The pulse grows to 1.02 in 1.5 s, staying centred on its box.
    phone_.step_ms(1500);
    EXPECT_NEAR(1.02, chaser_->scale_x(), 1e-6);
    // To stay centred, the corner moves by half the change in size: 0.02 / 2 * 320 = 3.2 up and
    // left here, and 0.1 / 2 * 320 = 16 the other way at scale 0.9.
    EXPECT_NEAR(100 - 0.01 * 320, chaser_->x(), 1e-6);
    EXPECT_NEAR(chaser_->min_y() - 0.01 * 320, chaser_->y(), 1e-6);
    phone_.step_ms(1500);
    EXPECT_NEAR(0.9, chaser_->scale_x(), 1e-6);
    EXPECT_NEAR(100 + 0.05 * 320, chaser_->x(), 1e-6);
    // The same target without a glide is taken exactly, above the floor.
    ASSERT_TRUE(chaser_->update_pos(400, 500, false));
    EXPECT_EQ(600, chaser_->y());
}

TEST_F(chaser_test, a_new_glide_replaces_the_pulse_and_the_pulse_restarts_at_the_new_place) {
    chaser_->update_pos(400, 1200, true);
    phone_.step_ms(2000);
    ASSERT_TRUE(chaser_->update_pos(600, 1250, true));
    phone_.step_ms(1500);
    // Exactly 600 - 300: nothing of the old pulse's shift is left in the new place.
    EXPECT_EQ(300, chaser_->x());
    EXPECT_EQ(1350, chaser_->y());
    phone_.step_ms(750);
    EXPECT_GT(chaser_->scale_x(), 1.0);
    EXPECT_LT(chaser_->x(), 300);
}

TEST_F(chaser_test, it_appears_fading_in_and_stays_still) {
    ASSERT_TRUE(chaser_->appear(319, 640, true));
    EXPECT_EQ(19, chaser_->x());
    // appear() uses another height than a follow: 640 - 150 = 490.
    EXPECT_EQ(490, chaser_->y());
    EXPECT_EQ(0, chaser_->alpha());
    phone_.step_ms(1200);
    EXPECT_NEAR(0.7, chaser_->alpha(), 1e-9);
    phone_.step_ms(3000);
    EXPECT_EQ(19, chaser_->x());
    EXPECT_EQ(490, chaser_->y());
    EXPECT_DOUBLE_EQ(1, chaser_->scale_x());
    chaser_->appear(100.5, 0, false);
    // Unlike a follow, appear() keeps the fraction: 100.5 - 300.
    EXPECT_EQ(-199.5, chaser_->x());
    EXPECT_DOUBLE_EQ(0.7, chaser_->alpha());
}

TEST_F(chaser_test, the_lunge_grows_to_twice_its_size_with_the_eating_eyes_and_reset_brings_the_normal_ones) {
    ASSERT_TRUE(chaser_->go_forward(700.5, 800, 1));
    EXPECT_EQ("eat", eyes());
    phone_.step_ms(1000);
    // At twice the size the corner lies 650 left of the point and 300 above it; 50.5 is cut to 50.
    EXPECT_EQ(50, chaser_->x());
    EXPECT_EQ(500, chaser_->y());
    EXPECT_DOUBLE_EQ(2, chaser_->scale_x());
    EXPECT_DOUBLE_EQ(1, chaser_->alpha());
    chaser_->reset();
    EXPECT_EQ("normal", eyes());
    EXPECT_EQ(1366, chaser_->y());
}

TEST_F(chaser_test, it_fades_away_and_after_hide_has_no_eyes_until_its_next_motion) {
    ASSERT_TRUE(chaser_->disappear());
    phone_.step_ms(2000);
    EXPECT_EQ(0, chaser_->alpha());
    EXPECT_EQ("eat", eyes());
    chaser_->hide();
    EXPECT_FALSE(chaser_->visible());
    EXPECT_EQ("none", eyes());
    chaser_->show();
    // show() alone does not bring the eyes back; the next motion picks the pair.
    ASSERT_TRUE(chaser_->update_pos(500, 300, true));
    EXPECT_EQ("normal", eyes());
    // The eyes fade in from 0.3 to 1 in 1 s, then glow on and off.
    EXPECT_NEAR(0.3, eye_alpha(1), 1e-9);
    phone_.step_ms(1000);
    EXPECT_NEAR(1, eye_alpha(1), 1e-9);
    phone_.step_ms(1000);
    EXPECT_NEAR(0.3, eye_alpha(1), 1e-9);
}

TEST_F(chaser_test, stop_ends_a_motion_where_it_stands_and_fails_once_cleared) {
    chaser_->update_pos(400, 200, true);
    phone_.step_ms(500);
    const double x = chaser_->x();
    ASSERT_TRUE(chaser_->stop());
    // Longer than the rest of the glide, so this also shows that no pulse starts after stop().
    phone_.step_ms(3000);
    EXPECT_EQ(x, chaser_->x());
    ASSERT_TRUE(chaser_->clear());
    EXPECT_FALSE(chaser_->stop());
    EXPECT_EQ(nullptr, chaser_->obj());
}

}  // namespace
}  // namespace obj::character::chaser
