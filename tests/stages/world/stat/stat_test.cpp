/*
 * Checks what the world map's bar shows for gold, rubies and hearts, by feeding it values and
 * reading its item texts back. SetUp loads the tables, opens the map and only then looks up the
 * bar, so a test starts with the bar already on screen. Gold and rubies go in through the shared
 * user_data record, while hearts are handed straight to the heart item as a payload. The last test
 * holds no expectations and leaves a picture of the filled bar.
 */
#include "stages/world/stat/stat.h"

#include <gtest/gtest.h>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "stages/world/stat/item/gold.h"
#include "stages/world/stat/item/heart.h"
#include "stages/world/world_fixture.h"
#include "ui/popup/gpu/popup_enums.h"

namespace world_test {
namespace {

using stages::world::stat::stat;
using stages::world::stat::item::heart;

struct stat_test : world_fixture {
    std::shared_ptr<stat> bar;
    void SetUp() override {
        world_fixture::SetUp();
        ASSERT_TRUE(load_tables());
        open();
        bar = find_popup<stat>();
        ASSERT_NE(bar, nullptr);
    }
    // The cast is unchecked, so it relies on the item under TYPE_HEART being a heart.
    heart* hearts() const { return static_cast<heart*>(bar->get_item(stat::TYPE_HEART)); }
    std::string text_of(std::uint32_t in_type) const { return bar->get_item(in_type)->txt_desc()->text(); }
};

TEST_F(stat_test, gold_and_rubies_show_grouped_digits_and_follow_the_record_while_shown) {
    logic::user::user_data& user = logic::user::user_data::getInstance();
    user.set_gold(20000);
    EXPECT_EQ(text_of(stat::TYPE_GOLD), "20,000");
    user.set_gold(999);
    EXPECT_EQ(text_of(stat::TYPE_GOLD), "999");
    EXPECT_EQ(text_of(stat::TYPE_RUBY), "0");
    bar->hide();
    user.set_gold(1234567);
    EXPECT_EQ(text_of(stat::TYPE_GOLD), "999") << "hidden, it does not follow";
    bar->show();
    EXPECT_EQ(text_of(stat::TYPE_GOLD), "1,234,567") << "the next show refreshes";
}

TEST_F(stat_test, hearts_show_full_the_refill_time_or_the_unlimited_period) {
    // Kept in a local because the rows below store bare pointers into it through c_str().
    const std::string full = logic::lang::text_of(logic::lang::lang_enum::TXT_MAX);
    struct row {
        std::int64_t heart, max;
        const char *time, *unlimited, *count, *text;
        bool infinite;
    } rows[] = {
        {5, 5, "", "", "5", full.c_str(), false},
        {3, 5, "07:05", "", "3", "07:05", false},
        {0, 5, "29:59", "", "0", "29:59", false},
        {5, 5, "", "01:02:03", "", "01:02:03", true},
        {4, 5, "10:00", "", "4", "10:00", false},
    };
    // The rows run in order on one heart item, so each also checks that the state before it is
    // undone: after the unlimited row, 4 of 5 must bring back the count "4" and NORMAL_COLOR.
    for (const row& each : rows) {
        hearts()->on_heart_info(rt::payload_record{{"heart", each.heart}, {"max_heart", each.max},
                                                   {"time", std::string(each.time)},
                                                   {"unlimited_time", std::string(each.unlimited)}});
        EXPECT_EQ(hearts()->txt_count()->text(), each.count);
        EXPECT_EQ(hearts()->txt_desc()->text(), each.text);
        EXPECT_EQ(hearts()->is_infinite(), each.infinite);
        EXPECT_EQ(hearts()->txt_desc()->color(), each.infinite ? heart::INFINITE_COLOR : heart::NORMAL_COLOR);
    }
}

TEST_F(stat_test, the_bar_looks_finished) {
    logic::user::user_data::getInstance().set_gold(12500);
    logic::user::user_data::getInstance().set_ruby(37);
    hearts()->on_heart_info(rt::payload_record{{"heart", std::int64_t{3}}, {"max_heart", std::int64_t{5}},
                                               {"time", std::string("07:05")}, {"unlimited_time", std::string()}});
    frames(2);
    save_shot("worldmap_stat_bar.png");
}

}  // namespace
}  // namespace world_test
