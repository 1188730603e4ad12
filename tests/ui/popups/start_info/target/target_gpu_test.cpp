// The target panel tells the score of the player's next star on a stage,
// on the background that marks which star that is.
#include "ui/popups/start_info/target/target_gpu.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../widget_fixture.h"
#include "logic/stage_data/info/stage_info_manager.h"

namespace ui::popups::start_info::target {
namespace {

// Puts one panel on the screen with a stage whose three star scores differ in length, so that a
// wrong choice or a missing thousands comma shows in the text.
class target_gpu_test : public ui_test::widget_fixture {
public:
    void SetUp() override {
        widget_fixture::SetUp();
        atlas_ = start_info_atlas();
        ASSERT_TRUE(atlas_);
        panel_ = std::make_shared<target_gpu>(atlas_);
        screen()->add_child(panel_);
        stage_.set_index(12);
        stage_.set_condition_star1(1500);
        stage_.set_condition_star2(12345);
        stage_.set_condition_star3(1234567);
    }
    void TearDown() override {
        // The panel is cleared and taken off the screen while the fixture still stands, before the
        // base class takes it down.
        panel_->clear();
        panel_->remove_from_parent();
        widget_fixture::TearDown();
    }

    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<target_gpu> panel_;
    logic::stage_data::data::stage_data stage_;
};

TEST_F(target_gpu_test, the_next_star_decides_the_score_and_its_background) {
    struct row {
        std::uint32_t held;
        const char* score;
        std::size_t background;
    };
    // Stars held, expected score, expected background. One star held makes the second star the
    // next, so 12,345 on background 1. With three held there is no next star, and the third one's
    // score and background stay.
    const row rows[] = {{0, "1,500", 0}, {1, "12,345", 1}, {2, "1,234,567", 2}, {3, "1,234,567", 2}};
    for (const row& r : rows) {
        logic::stage_data::info::stage_info_manager::getInstance().get_data(12)->set_star(r.held);
        ASSERT_TRUE(panel_->set_info(&stage_));
        const auto& star = panel_->target_star();
        EXPECT_TRUE(star->visible());
        EXPECT_FALSE(panel_->target_user()->visible());
        EXPECT_NE(std::string::npos, star->text()->text().find(r.score)) << star->text()->text();
        // Looks at all three backgrounds, so one left visible from the row before is found too.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(i == r.background, star->background(i)->visible()) << r.held;
    }
}

TEST_F(target_gpu_test, no_stage_changes_nothing) {
    EXPECT_FALSE(panel_->set_info(nullptr));
    // The star views count from 0 to 2, so an index of 3 is refused even with a valid stage.
    EXPECT_FALSE(panel_->target_star()->set_info(&stage_, 3));
}

TEST_F(target_gpu_test, the_best_score_view_fills_from_the_record_and_shows_no_picture_without_an_address) {
    // The two scores differ, so the view cannot pass with its target and its own record mixed up.
    logic::stage_data::info::stage_info_data record(12);
    record.set_best_score(20000);
    record.set_my_best_score(9876);
    EXPECT_FALSE(panel_->target_user()->set_info(&stage_, nullptr));
    ASSERT_TRUE(panel_->target_user()->set_info(&stage_, &record));
    EXPECT_NE(std::string::npos, panel_->target_user()->target_text()->text().find("20,000"));
    EXPECT_EQ("9,876", panel_->target_user()->record_text()->text());
    EXPECT_FALSE(panel_->target_user()->picture()->visible());
}

}  // namespace
}  // namespace ui::popups::start_info::target
