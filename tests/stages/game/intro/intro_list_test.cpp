// The run's intro on the stepped clock: the list makes the intro of the
// world or of survival, reports 200 ms after its content is in, and the
// intro moves down until it has stopped; a survival picture that cannot be
// read is left out and the run start goes on.
#include "stages/game/intro/intro_list.h"

#include <gtest/gtest.h>

#include "logic/enums.h"
#include "logic/table_file_fixture.h"
#include "runtime/codec/picture_encoder.h"
#include "stages/game/intro/intro_abstract.h"
#include "stages/game/intro/intro_world1.h"
#include "stages/game/intro/intro_world8.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_stage_field.h"
#include "ui/popups/built_art.h"

namespace {

using stages::game::intro::intro_list;

class intro_list_test : public kolu_test::table_file_fixture {
protected:
    intro_list_test() {
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        art_.register_atlas("ingame");
        art_.register_atlas("outgame");
        phone_.stage().add_child(background_);
        phone_.stage().add_child(list_);
        // The survival intro is put into this layer instead of the list, so the stage must know it
        // before a survival load.
        stage_.background_layer = background_.get();
    }
    // The list lets go of its intro before the atlases leave the shared registry, which later
    // tests use too.
    ~intro_list_test() override {
        list_->clear();
        rt::asset_registry::main().remove_atlas("ingame");
        rt::asset_registry::main().remove_atlas("outgame");
    }

    // The pictures are 384 wide, half the 768 layout, and the intro shows them at double size: a
    // height of 300 takes up 600.
    void picture(const std::string& in_name, int in_height) {
        const auto path = dirs_.cache() / "images" / "survival_intro" / in_name;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(rt::picture_encoder::save_png(rt::bitmap(384, in_height, 0x446688ff), path.string()));
    }
    std::size_t reports() const { return stage_.calls_named("complete_load_intro").size(); }
    // Asks, lets the load and the 200 ms report pass, and asks again.
    void load_intro(std::int32_t in_world, bool in_survival) {
        // Reports pile up over a test, so a second load has to wait for one more than there were
        // before, not for the first.
        const std::size_t before = reports();
        ASSERT_FALSE(list_->set_type(in_world, in_survival));
        // Stops at the first new report and gives up after 100 turns of 50 ms, so a load that
        // never reports fails the test instead of hanging it.
        for (int turn = 0; turn < 100 && reports() == before; ++turn) phone_.step_ms(50);
        ASSERT_EQ(before + 1, reports());
        ASSERT_TRUE(list_->set_type(in_world, in_survival));
    }
    double height() const { return logic::enums::HEIGHT; }

    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    kolu_test::stand_in_stage_field stage_;
    std::shared_ptr<rt::container> background_ = std::make_shared<rt::container>();
    std::shared_ptr<intro_list> list_ = std::make_shared<intro_list>(&stage_);
};

TEST_F(intro_list_test, world_two_gets_the_world_one_intro_which_serves_world_two_only) {
    load_intro(2, false);
    auto* shown = list_->current_intro();
    ASSERT_NE(nullptr, dynamic_cast<stages::game::intro::intro_world1*>(shown));
    EXPECT_EQ(2, shown->world_level());
    EXPECT_EQ(list_.get(), shown->parent());
    EXPECT_FALSE(list_->visible()) << "loaded and hidden until the run start shows it";
    // The class would be the same, but an intro is reused only for the level it was made for.
    EXPECT_FALSE(list_->set_type(1, false)) << "world 1 makes its own";
    EXPECT_EQ(1, list_->current_intro()->world_level());
    EXPECT_FALSE(list_->set_type(1, false)) << "asked again while it loads";
    phone_.step_ms(100);
    EXPECT_FALSE(list_->set_type(1, false)) << "within the 200 ms before the report";
    // 100 and 150 ms add up to 250, past the 200 ms delay. The repeated questions in between have
    // not started the load again.
    phone_.step_ms(150);
    EXPECT_TRUE(list_->set_type(1, false));
}

TEST_F(intro_list_test, levels_without_an_intro_of_their_own_get_world_one_and_minus_one_is_refused) {
    EXPECT_FALSE(list_->set_type(-1, false));
    // A false from set_type can also mean that a load is under way; the null intro shows that none
    // was begun.
    EXPECT_EQ(nullptr, list_->current_intro());
    load_intro(9, false);
    EXPECT_NE(nullptr, dynamic_cast<stages::game::intro::intro_world1*>(list_->current_intro()));
    load_intro(8, false);
    EXPECT_NE(nullptr, dynamic_cast<stages::game::intro::intro_world8*>(list_->current_intro()));
}

TEST_F(intro_list_test, a_world_intro_starts_1100_above_and_stops_once_it_has_passed_below_the_screen) {
    // With no intro made yet, both calls simply answer false.
    EXPECT_FALSE(list_->is_stop());
    EXPECT_FALSE(list_->move(10));
    load_intro(4, false);
    auto* shown = list_->current_intro();
    ASSERT_TRUE(list_->reset());
    list_->show();
    EXPECT_TRUE(list_->visible());
    EXPECT_EQ(-1100, shown->y());
    EXPECT_EQ(0, list_->total_y());
    // From -1100 this brings the intro to HEIGHT - 1, one short of the bottom edge; the next 20
    // carry it past and stop it.
    EXPECT_FALSE(list_->move(height() + 1099));
    EXPECT_FALSE(list_->is_stop());
    list_->move(20);
    EXPECT_TRUE(list_->is_stop());
    const double stopped_at = shown->y();
    list_->move(50);
    EXPECT_EQ(stopped_at, shown->y()) << "a stopped intro moves no more";
    EXPECT_TRUE(list_->clear_intro());
    EXPECT_FALSE(list_->is_stop());
    EXPECT_EQ(0, list_->total_y());
    // The first call removed the intro and returned true; with none left the answer is false.
    EXPECT_FALSE(list_->clear_intro());
}

TEST_F(intro_list_test, the_survival_intro_stacks_its_pictures_over_the_background_and_stops_above_its_last) {
    picture("1.jpg", 300);
    picture("2.jpg", 400);
    picture("3.jpg", 350);
    // A world intro is loaded first so that the survival one has to replace it, even though the
    // list already holds something.
    load_intro(4, false);
    load_intro(1, true);
    auto* shown = list_->current_intro();
    ASSERT_TRUE(shown->is_surival_mode());
    EXPECT_EQ(background_.get(), shown->parent()) << "in the background layer";
    EXPECT_FALSE(shown->visible()) << "loaded and hidden";
    ASSERT_TRUE(list_->reset());
    list_->show();
    // Twice the sum of the heights: 2 * (300 + 400 + 350) = 2100.
    EXPECT_EQ(2100, list_->total_y());
    EXPECT_EQ(0, shown->y());
    // The stop lies at HEIGHT + 1400, where 1400 is the doubled height of the first two pictures,
    // 600 + 800. This move ends one short of it.
    list_->move(height() + 1399);
    EXPECT_FALSE(list_->is_stop());
    list_->move(1);
    EXPECT_TRUE(list_->is_stop()) << "the last picture stays on screen";
    list_->hide();
    // The scene is a child of the background layer, so the visibility of the list does not reach
    // it.
    EXPECT_TRUE(shown->visible()) << "hiding the list never hides the survival scene";
}

TEST_F(intro_list_test, a_survival_picture_that_cannot_be_read_is_left_out_and_the_run_start_goes_on) {
    picture("1.jpg", 300);
    picture("3.jpg", 350);
    // 2.jpg is never written. load_intro itself asserts that the report still comes, which is what
    // lets the run start.
    load_intro(1, true);
    ASSERT_TRUE(list_->reset());
    // Only the two readable pictures count, 2 * (300 + 350) = 1300, with no gap kept for the
    // absent one.
    EXPECT_EQ(1300, list_->total_y());
}

}  // namespace
