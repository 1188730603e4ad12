// The backgrounds behind the board on the stepped clock: a picture loads
// once, fades in over 2 s at the bottom of the screen, scrolls in three
// copies without end, cross-fades with the next world's picture, and a
// picture that cannot be read gives a plain background.
#include "stages/game/bg/bg_list.h"

#include <gtest/gtest.h>

#include "logic/enums.h"
#include "logic/table_file_fixture.h"
#include "runtime/codec/picture_encoder.h"
#include "stages/game/bg/bg.h"
#include "stages/game/bg/help_bg.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_stage_field.h"

namespace {

using stages::game::bg::bg;
using stages::game::bg::bg_list;
using calls = std::vector<std::vector<std::int64_t>>;

class bg_list_test : public kolu_test::table_file_fixture {
protected:
    bg_list_test() {
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        // With the run started, a finished load is reported without a step of the clock, which
        // change_until_current relies on as it only pumps.
        stage_.game_data().set_is_game_start(true);
        // Pictures are drawn at twice their stored size, so world 1 is 800 high on screen and
        // world 2 is 1000.
        picture("world1/bg.jpg", 400);
        picture("world2/bg.jpg", 500);
        phone_.stage().add_child(list_);
    }
    // Clears while stage_ still exists: the list was given a plain pointer to it, and members are
    // destroyed only after this body.
    ~bg_list_test() override { list_->clear(); }

    // A stored picture of half the width and that stored height.
    void picture(const std::string& in_name, int in_height) {
        const auto path = dirs_.cache() / "images" / "bg" / in_name;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(rt::picture_encoder::save_png(rt::bitmap(384, in_height, 0x8899aaff), path.string()));
    }
    // Asks until the key's picture has loaded and is current.
    void change_until_current(std::int32_t in_world, std::int32_t in_survival = 0) {
        ASSERT_FALSE(list_->change(in_world, in_survival, 1)) << "the first ask starts the load";
        // Counted before the wait, so that a second use in the same test waits for its own report
        // and is not satisfied by an earlier world's.
        const std::size_t before = stage_.calls_named("complete_load_bg").size();
        ASSERT_TRUE(kolu_test::resource_dirs::pump_until(
            [&] { return stage_.calls_named("complete_load_bg").size() > before; }));
        // Loading alone does not switch the picture; this second ask makes it current and starts
        // its fade.
        ASSERT_TRUE(list_->change(in_world, in_survival, 1));
    }
    double height() const { return logic::enums::HEIGHT; }

    kolu_test::stepped_app phone_;
    kolu_test::stand_in_stage_field stage_;
    std::shared_ptr<bg_list> list_ = std::make_shared<bg_list>(&stage_);
};

TEST_F(bg_list_test, the_first_picture_fades_in_over_two_seconds_at_the_bottom_in_three_stacked_copies) {
    change_until_current(1);
    EXPECT_EQ((calls{{1, 0}}), stage_.calls_named("complete_load_bg"));
    bg* shown = list_->current_bg();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(800, shown->img_height()) << "stored at half size";
    EXPECT_EQ(height() - 800, shown->y());
    const auto& copies = *shown->get_img_vec();
    ASSERT_EQ(3u, copies.size());
    // The copies are placed relative to their parent, which stands at 1366 - 800 = 566. Each lies
    // one picture height above the one before.
    EXPECT_EQ(0, copies[0]->y());
    EXPECT_EQ(-800, copies[1]->y());
    EXPECT_EQ(-1600, copies[2]->y());
    EXPECT_EQ(copies[0]->get_texture(), copies[2]->get_texture()) << "one texture for the three";
    EXPECT_FALSE(copies[0]->blending());
    EXPECT_TRUE(shown->visible());
    EXPECT_EQ(0, shown->alpha());
    phone_.step_ms(1000);
    // Halfway through, ease-out gives 1 - 0.5 * 0.5 = 0.75, while a linear fade would be at about
    // 0.5.
    EXPECT_GT(shown->alpha(), 0.5) << "quadratic ease-out";
    EXPECT_LT(shown->alpha(), 1);
    phone_.step_ms(1050);
    EXPECT_EQ(1, shown->alpha());
    EXPECT_TRUE(list_->change(1, 0, 1)) << "the current key: nothing happens";
    EXPECT_EQ(1, shown->alpha());
    EXPECT_EQ(1u, stage_.calls_named("complete_load_bg").size()) << "no second load";
}

TEST_F(bg_list_test, another_world_fades_the_old_picture_out_then_the_new_one_in_and_drops_the_old) {
    change_until_current(1);
    // Lets the first fade-in finish, so the swap starts from a fully shown picture.
    phone_.step_ms(2100);
    bg* old_one = list_->current_bg();
    change_until_current(2);
    bg* new_one = list_->current_bg();
    ASSERT_NE(old_one, new_one);
    EXPECT_EQ(old_one, list_->prev_bg());
    phone_.step_ms(1000);
    EXPECT_LT(old_one->alpha(), 1);
    EXPECT_FALSE(new_one->visible()) << "it waits for the fade-out";
    phone_.step_ms(1100);
    EXPECT_TRUE(new_one->visible());
    EXPECT_EQ(height() - 1000, new_one->y());
    // Both pictures are held until the new one has faded in. After the next step old_one points to
    // a dropped object and must not be read.
    ASSERT_EQ(2u, list_->bg_vec().size());
    phone_.step_ms(2100);
    EXPECT_EQ(nullptr, list_->prev_bg());
    EXPECT_EQ(1u, list_->bg_vec().size()) << "the old picture is gone once the new one is in";
    EXPECT_EQ(1, new_one->alpha());
}

TEST_F(bg_list_test, a_reset_mid_swap_drops_the_old_picture_at_once_and_the_new_one_still_comes_in) {
    change_until_current(1);
    phone_.step_ms(2100);
    change_until_current(2);
    bg* new_one = list_->current_bg();
    // The old picture goes before its fade-out has ended, yet the new one must not be left waiting
    // for it: it is visible within 2100 ms and full after another 2100.
    EXPECT_TRUE(list_->reset(0));
    EXPECT_EQ(nullptr, list_->prev_bg());
    EXPECT_EQ(1u, list_->bg_vec().size());
    phone_.step_ms(2100);
    EXPECT_TRUE(new_one->visible());
    phone_.step_ms(2100);
    EXPECT_EQ(1, new_one->alpha());
}

TEST_F(bg_list_test, moving_scrolls_the_picture_down_and_it_jumps_back_a_copy_before_it_runs_out) {
    EXPECT_FALSE(list_->move(10)) << "no background yet";
    EXPECT_FALSE(list_->reset(0));
    change_until_current(1);
    bg* shown = list_->current_bg();
    // A height other than 0 replaces the picture's own in the placing: 1366 - 1500 = -134.
    EXPECT_TRUE(list_->reset(1500)) << "under a survival intro 1500 high";
    EXPECT_EQ(height() - 1500, shown->y());
    EXPECT_TRUE(list_->reset(0));
    // From 566 the moves give 866, then 1365, then 1366. At 1366 the first copy is wholly below
    // the screen and the second has its top at 566, so putting the parent back to 566 shows the
    // same image without a jump.
    EXPECT_TRUE(list_->move(300));
    EXPECT_EQ(height() - 500, shown->y());
    EXPECT_TRUE(list_->move(499));
    EXPECT_EQ(height() - 1, shown->y());
    EXPECT_TRUE(list_->move(1));
    EXPECT_EQ(height() - 800, shown->y()) << "at the screen's bottom edge it is put back";
}

TEST_F(bg_list_test, a_picture_that_cannot_be_read_gives_a_plain_background_and_the_run_goes_on) {
    // No file was stored for world 5, but the load is still reported and the key still becomes
    // current.
    change_until_current(5);
    bg* shown = list_->current_bg();
    ASSERT_NE(nullptr, shown->get_img_vec());
    EXPECT_GE(shown->img_height(), height() - 1) << "a plain picture as high as the screen";
    EXPECT_FALSE(list_->change(-1, 0, 1));
}

TEST_F(bg_list_test, before_the_run_starts_the_load_reports_a_moment_after_delivery) {
    stage_.game_data().set_is_game_start(false);
    ASSERT_FALSE(list_->change(2, 0, 1));
    EXPECT_FALSE(list_->change(2, 0, 1)) << "still loading: no second load";
    // Nothing is reported yet, so the picture's height serves as the sign of delivery.
    ASSERT_TRUE(kolu_test::resource_dirs::pump_until([&] { return list_->bg_vec().front()->img_height() > 0; }));
    EXPECT_TRUE(stage_.calls_named("complete_load_bg").empty()) << "not at the delivery";
    phone_.step_ms(1);
    EXPECT_FALSE(list_->bg_vec().front()->is_loading());
    // A single entry also shows that the repeated ask started no second load.
    EXPECT_EQ((calls{{2, 0}}), stage_.calls_named("complete_load_bg"));
}

TEST(bg_picture_test, each_key_has_its_picture_and_unknown_worlds_show_world_one) {
    // World 99 selects the survival pictures, and the second number chooses among them.
    EXPECT_EQ("survival/bg.jpg", bg::picture_path(99, 1));
    EXPECT_EQ("survival/bg2.jpg", bg::picture_path(99, 3));
    EXPECT_EQ("world2/bg.jpg", bg::picture_path(2, 0));
    EXPECT_EQ("world8/bg.jpg", bg::picture_path(8, 0));
    EXPECT_EQ("world1/bg.jpg", bg::picture_path(1, 0));
    EXPECT_EQ("world1/bg.jpg", bg::picture_path(12, 0));
}

TEST(help_bg_test, one_pulse_rises_in_0_4_s_falls_in_0_4_s_and_hides_and_a_second_show_restarts_it) {
    kolu_test::stepped_app phone;
    auto pulse = std::make_shared<stages::game::bg::help_bg>();
    phone.stage().add_child(pulse);
    pulse->show();
    phone.step_ms(200);
    EXPECT_NEAR(0.5, pulse->alpha(), 0.1);
    // Restarts in mid-rise. Without the restart, 200 + 400 ms would be halfway down the fall
    // instead of at the peak.
    pulse->show();
    EXPECT_EQ(0, pulse->alpha());
    phone.step_ms(400);
    EXPECT_NEAR(1, pulse->alpha(), 0.05);
    phone.step_ms(450);
    EXPECT_FALSE(pulse->visible());
    pulse->show();
    // A hide during the pulse must also end it, or a later step could bring it back.
    pulse->hide();
    phone.step_ms(100);
    EXPECT_FALSE(pulse->visible());
    EXPECT_TRUE(pulse->clear());
}

}  // namespace
