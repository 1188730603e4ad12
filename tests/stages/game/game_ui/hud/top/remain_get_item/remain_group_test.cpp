/*
 * Drives a remain_group on a stepped phone through its score target, its tile targets and its
 * chase entry. A case pushes targets into a fresh group, feeds it totals or counts, then reads
 * back texts, flags and positions. Results that an animation brings about are checked after the
 * phone's clock has been stepped far enough.
 */
#include "stages/game/game_ui/hud/top/remain_get_item/remain_group.h"

#include <gtest/gtest.h>

#include "runtime/display/asset_registry.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_chase.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_get_item.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_score.h"
#include "support/app/stepped_app.h"
#include "ui/popups/built_art.h"

// A namespace of its own, so that its using-directive reaches no other
// file compiled in the same batch.
namespace remain_group_cases {
namespace {

using namespace stages::game::game_ui::hud::top::remain_get_item;

class remain_group_test : public ::testing::Test {
protected:
    // The members, group_ included, are built before this body runs, so the group exists before
    // the atlas is registered; the targets are pushed later, by the tests.
    remain_group_test() {
        art_.register_atlas("ingame");
        phone_.stage().add_child(group_);
    }
    // The registry outlives the fixture, so the atlas has to be taken out again for the next test.
    ~remain_group_test() override { rt::asset_registry::main().remove_atlas("ingame"); }

    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    std::shared_ptr<remain_group> group_ = std::make_shared<remain_group>();
};

TEST_F(remain_group_test, the_score_target_shows_the_missing_points_cut_to_tens_and_lights_its_star_once) {
    group_->push_score_data(12345);
    const remain_score* score = group_->score();
    EXPECT_EQ("12345", score->text()->text());
    struct score_case {
        std::uint32_t total;
        const char* shown;
        bool lit;
    };
    // The rest is cut to tens: 12345 - 0 shows 12340, and 12345 - 12336 = 9 shows 0 although the
    // target is not met. The light therefore follows the total, not the text. A total of 20000
    // stays at 0 instead of wrapping below it.
    for (const score_case& c : {score_case{0, "12340", false}, {12336, "0", false}, {12345, "0", true},
                                {20000, "0", true}}) {
        group_->refresh_score(c.total);
        EXPECT_EQ(c.shown, score->text()->text()) << c.total;
        EXPECT_EQ(c.lit, score->is_success()) << c.total;
    }
    // The light fades in, the star lights, and after the light fades out the mark shows.
    EXPECT_FALSE(score->check()->visible());
    EXPECT_TRUE(score->text()->visible());
    phone_.step_ms(2200);
    EXPECT_TRUE(score->check()->visible());
    EXPECT_EQ(0, score->light()->alpha());
    EXPECT_FALSE(score->text()->visible()) << "the mark takes the count's place: a met target reads as done, not 0";
}

TEST_F(remain_group_test, tile_targets_count_down_to_a_check_mark_and_never_below_zero) {
    // Needs are cut to whole numbers: 2.7 becomes 2, 0.5 becomes 0 and adds no target, 4 stays.
    // The push returns the count passed in plus the targets added, here 1 + 2 = 3, and a null map
    // adds none.
    const std::map<std::uint32_t, double> needs{{3, 2.7}, {20, 0.5}, {25, 4}};
    EXPECT_EQ(3u, group_->push_get_item_data(&needs, 1)) << "a count below one adds no target";
    EXPECT_EQ(1u, group_->push_get_item_data(nullptr, 1));
    ASSERT_EQ(2u, group_->get_items().size());
    const remain_get_item& bear = *group_->get_items().front();
    EXPECT_EQ("2", bear.text()->text());
    EXPECT_FALSE(group_->add_tile_count(20, 1));
    EXPECT_TRUE(group_->add_tile_count(3, 1));
    EXPECT_EQ("1", bear.text()->text());
    EXPECT_FALSE(bear.is_success());
    // The bear target went from 2 to 1 above; this call brings it to 0 and the next one goes one
    // past the need.
    group_->add_tile_count(3, 1);
    group_->add_tile_count(3, 1);
    EXPECT_EQ("0", bear.text()->text());
    EXPECT_TRUE(bear.is_success());
    EXPECT_TRUE(bear.check()->visible());
    EXPECT_FALSE(bear.text()->visible());
    // The mark starts at 15 times its size and has shrunk to 1 within 400 ms.
    EXPECT_DOUBLE_EQ(15, bear.check()->scale_x());
    phone_.step_ms(400);
    EXPECT_DOUBLE_EQ(1, bear.check()->scale_x());
}

TEST_F(remain_group_test, targets_line_up_after_the_chase_and_take_the_compact_form_beyond_two) {
    EXPECT_FALSE(group_->refresh_chase(3));
    group_->push_chase_data();
    EXPECT_TRUE(group_->refresh_chase(7));
    EXPECT_EQ("7m", group_->chase()->text()->text());
    const std::map<std::uint32_t, double> needs{{1, 5}, {3, 5}};
    // The 1 passed in stands for the chase, so the count is 3. That is beyond two, and
    // refresh_pos() picks the compact spacing and text size by it.
    const std::uint32_t count = group_->push_get_item_data(&needs, 1);
    group_->refresh_pos(static_cast<std::int32_t>(count));
    EXPECT_DOUBLE_EQ(0, group_->chase()->x());
    EXPECT_DOUBLE_EQ(remain_group::MANY_SPACING, group_->get_items()[0]->x());
    EXPECT_DOUBLE_EQ(2 * remain_group::MANY_SPACING, group_->get_items()[1]->x());
    EXPECT_DOUBLE_EQ(remain_get_item::MANY_TEXT_SIZE, group_->get_items()[0]->text()->font_size());
    // The lookup goes by tile kind, not by position in the list: kind 3 is the second target,
    // while 5 is only a needed amount here and finds nothing.
    const auto pos = group_->get_remain_get_item_pos(3);
    ASSERT_TRUE(pos);
    EXPECT_DOUBLE_EQ(2 * remain_group::MANY_SPACING, pos->x);
    EXPECT_FALSE(group_->get_remain_get_item_pos(5));
}

}  // namespace
}  // namespace remain_group_cases
