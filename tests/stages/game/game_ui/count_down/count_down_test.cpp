/*
 * Feeds indexes to the time stop and heroine countdowns and compares the pictures that then show.
 * Index i lights the picture numbered i + 1 and -1 lights none; the time stop has one step more,
 * index 6, for the item. The shown helpers turn the visible pictures into a string, so one
 * comparison proves both that the right picture is on and that the others are off. Hiding a
 * display puts its index back to -1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "stages/game/game_ui/count_down/help_count.h"
#include "stages/game/game_ui/count_down/timestop_count.h"
#include "support/app/stepped_app.h"
#include "support/game_settings.h"
#include "ui/popups/built_art.h"

namespace {

using stages::game::game_ui::count_down::count_pictures;
using stages::game::game_ui::count_down::help_count;
using stages::game::game_ui::count_down::timestop_count;

// Which count pictures show, as "1".."6", "item" or "" for none.
std::string shown(const count_pictures &in_counts) {
    // Pictures visible together run on in the string, so a 3 left on beside a 2 gives "23" and
    // fails the comparison.
    std::string out;
    for (std::int32_t i = 0; i < count_pictures::COUNT; ++i)
        if (in_counts.picture(i) && in_counts.picture(i)->visible()) out += std::to_string(i + 1);
    return out;
}

std::string shown(const timestop_count &in_count) {
    std::string out = shown(in_count.counts());
    if (in_count.item_picture() && in_count.item_picture()->visible()) out += "item";
    return out;
}

class count_down_test : public ::testing::Test {
protected:
    // The atlas is registered before the displays are built, so their pictures can be found in it.
    count_down_test() {
        art_.register_atlas("ingame");
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        time_stop_ = std::make_shared<timestop_count>();
        help_ = std::make_shared<help_count>();
        phone_.stage().add_child(time_stop_);
        phone_.stage().add_child(help_);
    }
    // The registry is shared between tests, so the atlas is taken out again here.
    ~count_down_test() override { rt::asset_registry::main().remove_atlas("ingame"); }

    kolu_test::game_settings settings_;
    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    std::shared_ptr<timestop_count> time_stop_;
    std::shared_ptr<help_count> help_;
};

TEST_F(count_down_test, every_picture_is_in_the_atlas_and_all_start_hidden) {
    for (std::int32_t i = 0; i < count_pictures::COUNT; ++i) {
        EXPECT_NE(nullptr, time_stop_->counts().picture(i)) << i;
        EXPECT_NE(nullptr, help_->counts().picture(i)) << i;
    }
    ASSERT_NE(nullptr, time_stop_->item_picture());
    EXPECT_FALSE(time_stop_->visible());
    EXPECT_FALSE(help_->visible());
    EXPECT_EQ("", shown(*time_stop_));
    EXPECT_EQ("", shown(help_->counts()));
}

TEST_F(count_down_test, a_time_stop_item_shows_the_item_then_six_to_one) {
    // Index = duration - t - 1 for whole seconds t of a 7 s time stop.
    const std::string expected[] = {"item", "6", "5", "4", "3", "2", "1", ""};
    for (std::int32_t t = 0; t <= 7; ++t) {
        // t = 0 passes 6, the item; t = 1 passes 5, picture 6; t = 7 passes -1, which clears the
        // pictures but leaves the display itself visible until hide.
        time_stop_->show(7 - t - 1);
        EXPECT_EQ(expected[t], shown(*time_stop_)) << "t " << t;
        EXPECT_TRUE(time_stop_->visible());
    }
    time_stop_->hide();
    EXPECT_FALSE(time_stop_->visible());
    EXPECT_EQ(-1, time_stop_->index());
    time_stop_->show(2);
    EXPECT_EQ("3", shown(*time_stop_)) << "a retry's time stop starts at 3 after a hide";
    time_stop_->show(2);
    EXPECT_EQ("3", shown(*time_stop_));
    time_stop_->show(6);
    EXPECT_EQ("item", shown(*time_stop_));
    time_stop_->hide();
    EXPECT_EQ("", shown(*time_stop_));
}

TEST_F(count_down_test, a_four_second_struggle_counts_four_to_one_over_the_heroine) {
    const std::string expected[] = {"4", "3", "2", "1", ""};
    for (std::int32_t t = 0; t <= 4; ++t) {
        // Her y falls by one each second, so a position taken only on the first call would fail
        // below.
        help_->show(300, 900 - t, 4 - t - 1);
        EXPECT_EQ(expected[t], shown(help_->counts())) << "t " << t;
        EXPECT_TRUE(help_->visible());
        EXPECT_DOUBLE_EQ(300 + help_count::OFFSET_X, help_->x());
        EXPECT_DOUBLE_EQ(900 - t + help_count::OFFSET_Y, help_->y()) << "placed over her each new second";
    }
    // The loop ended on index -1 (4 - 4 - 1), so this call is a repeat and its position 10, 10 is
    // dropped with it.
    help_->show(10, 10, -1);
    EXPECT_DOUBLE_EQ(900 - 4 + help_count::OFFSET_Y, help_->y()) << "the same index changes nothing at all";
    help_->hide();
    EXPECT_FALSE(help_->visible());
    EXPECT_EQ(-1, help_->index());

    // Index 7 lies past the six pictures, so none lights, yet the display counts as shown.
    help_->show(0, 0, 7);
    EXPECT_EQ("", shown(help_->counts())) << "a long struggle shows no picture in its first seconds";
    EXPECT_TRUE(help_->visible());
    help_->show(0, 0, 5);
    EXPECT_EQ("6", shown(help_->counts()));
}

}  // namespace
