// The star row on the stepped clock: set at once, or landing one star
// every half second with the completion event once the last has landed.
#include "ui/popups/start_info/star/star_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../widget_fixture.h"
#include "common_lib/image/image_manager.h"
#include "ui/tween/tween_button_manager.h"

namespace ui::popups::start_info::star {
namespace {

// The clock moves only through step(), in milliseconds, so a test can stop between two landings.
// The fixture counts completion events in completions_, and a test compares that count with what
// the stars show at the same moment.
class star_group_test : public ui_test::widget_fixture {
public:
    void SetUp() override {
        widget_fixture::SetUp();
        auto atlas = common_lib::image::image_manager::getInstance().get_atlas("outgame");
        row_ = star_group::create(atlas);
        row_->set_position(260, 500);
        screen()->add_child(row_);
        // Attached before any count is set, so a completion raised too early would be counted as
        // well.
        events_ = row_->add_listener(star_group::EVENT_ANI_COMPLETE, [this](rt::event&) { ++completions_; });
    }
    void TearDown() override {
        // One test gives up its row midway and leaves the pointer null, so there may be nothing to
        // clear.
        if (row_) {
            row_->clear();
            row_->remove_from_parent();
        }
        widget_fixture::TearDown();
    }

    // Textures are compared by pointer, so these checks rely on the atlas giving the same object
    // each time a name is asked for.
    static std::shared_ptr<rt::texture> outgame(const std::string& in_name) {
        return common_lib::image::image_manager::getInstance().get_atlas("outgame")->get_texture(in_name);
    }
    // The star shows its full picture.
    bool is_full(std::size_t in_i) const {
        // Indices start at 0 and picture names at 1: star 0 is full when it shows "popup/star1".
        return row_->stars()[in_i]->img_star()->get_texture() == outgame("popup/star" + std::to_string(in_i + 1));
    }

    std::shared_ptr<star_group> row_;
    rt::subscription events_;
    int completions_ = 0;
};

TEST_F(star_group_test, the_built_art_gives_three_stars_with_the_middle_one_higher) {
    ASSERT_EQ(3u, row_->stars().size());
    // y grows downwards, so the smaller y is the higher star.
    EXPECT_LT(row_->stars()[1]->y(), row_->stars()[0]->y());
    EXPECT_LT(row_->stars()[1]->y(), row_->stars()[2]->y());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(is_full(i));
        EXPECT_EQ(outgame("popup/star" + std::to_string(i + 1) + "_glow"), row_->stars()[i]->img_glow()->get_texture())
            << "a landed star sends out a pale light, not a copy of itself";
    }
}

TEST_F(star_group_test, without_animation_the_stars_turn_full_at_once_and_counts_are_capped) {
    // Five is cut to the three stars there are, and the call still returns true.
    EXPECT_TRUE(row_->set_star_count(5, false));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(is_full(i));
        EXPECT_FALSE(row_->stars()[i]->is_landing());
    }
    EXPECT_FALSE(row_->is_playing());
    // A lower count also empties stars: the second was full a moment ago and has to go back.
    row_->set_star_count(1, false);
    EXPECT_TRUE(is_full(0));
    EXPECT_FALSE(is_full(1));
    // Longer than a full run of three landings, so a completion event wrongly queued by the calls
    // without animation would have come by now.
    step(2000);
    EXPECT_EQ(0, completions_);
}

TEST_F(star_group_test, zero_stars_with_animation_land_nothing_and_raise_nothing) {
    row_->set_star_count(0, true);
    EXPECT_FALSE(row_->is_playing());
    step(2000);
    EXPECT_EQ(0, completions_);
    // With no landing counted there is nothing to complete, so a direct call returns false.
    EXPECT_FALSE(row_->complete_ani()) << "no landing is counted";
}

// Landings begin at 0, 500 and 1000 ms and each takes 300 ms, so the row is done at 1300 ms. The
// steps add up to 480, 520, 1020, 1270 and 1330 ms, which puts a check on either side of the
// second start and of the end.
TEST_F(star_group_test, three_stars_land_half_a_second_apart_and_the_event_comes_once_after_the_last) {
    row_->set_star_count(3, true);
    EXPECT_TRUE(row_->is_playing());
    EXPECT_TRUE(row_->stars()[0]->is_landing());
    EXPECT_FALSE(is_full(1));
    step(480);
    EXPECT_FALSE(row_->stars()[0]->is_landing()) << "landed after 0.3 s";
    EXPECT_TRUE(row_->stars()[0]->img_glow()->visible()) << "glowing";
    EXPECT_FALSE(is_full(1));
    step(40);
    EXPECT_TRUE(row_->stars()[1]->is_landing());
    EXPECT_FALSE(is_full(2));
    step(500);
    EXPECT_TRUE(row_->stars()[2]->is_landing());
    EXPECT_GT(row_->stars()[2]->img_star()->scale_x(), 1) << "dropping in from far above";
    step(250);  // 1.27 s after the call
    EXPECT_TRUE(row_->is_playing());
    EXPECT_EQ(0, completions_);
    step(60);  // 1.33 s
    EXPECT_FALSE(row_->is_playing());
    EXPECT_EQ(1, completions_);
    EXPECT_DOUBLE_EQ(1, row_->stars()[2]->img_star()->scale_x());
    EXPECT_TRUE(row_->stars()[2]->img_glow()->visible()) << "the last glow still fades";
    // At 2930 ms the last glow has faded too, and its end has not raised a second event.
    step(1600);
    EXPECT_FALSE(row_->stars()[2]->img_glow()->visible());
    EXPECT_EQ(1, completions_);
}

TEST_F(star_group_test, a_row_set_again_drops_its_waiting_landings) {
    row_->set_star_count(3, true);
    // At 600 ms the second star is still landing and the third is waiting for 1000 ms. Setting the
    // row to one star has to stop both, or they would fill up during the 2000 ms below.
    step(600);
    row_->set_star_count(1, false);
    EXPECT_FALSE(row_->is_playing());
    step(2000);
    EXPECT_EQ(0, completions_);
    EXPECT_TRUE(is_full(0));
    EXPECT_FALSE(is_full(1));
    EXPECT_FALSE(is_full(2));
}

TEST_F(star_group_test, a_row_that_goes_while_its_stars_land_is_never_touched_again) {
    row_->set_star_count(3, true);
    step(200);
    row_->clear();
    row_->remove_from_parent();
    // Drops the test's own reference while the first star is still in the air. The clock then runs
    // past 1300 ms, when the row would have finished, and no completion may be counted.
    row_.reset();
    step(2000);
    EXPECT_EQ(0, completions_);
}

TEST_F(star_group_test, a_full_star_springs_under_a_touch_and_an_empty_one_ignores_it) {
    auto& springs = ui::tween::tween_button_manager::getInstance();
    row_->set_star_count(1, false);
    // Only the first star is full, so this touch on the second must leave the number of running
    // springs at 0.
    touch(row_->stars()[1]->img_star());
    EXPECT_EQ(0u, springs.size());
    touch(row_->stars()[0]->img_star());
    EXPECT_EQ(1u, springs.size());
}

}  // namespace
}  // namespace ui::popups::start_info::star
