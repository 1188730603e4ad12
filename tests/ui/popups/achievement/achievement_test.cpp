// The achievement popup and the achievement alarm drawn from the atlases
// the asset build made and opened through the popup manager as the map
// opens them: the tabs and their badges, the order of the all tab, takes
// offline, and the alarm's gauge and rewards. The pictures it leaves
// beside the build are for looking at the look.
#include "ui/popups/achievement/achievement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/local_data.h"
#include "logic/achievement/save_data.h"
#include "logic/achievement_daily/achievement_daily_info_manager.h"
#include "logic/achievement_daily/local_data.h"
#include "logic/achievement_daily/save_data.h"
#include "logic/game/save_data.h"
#include "logic/message/message_manager.h"
#include "logic/message/save_data.h"
#include "logic/user/save_data.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/achievement/item.h"
#include "ui/popups/achievement/item_daily.h"
#include "ui/popups/achievement_alarm/achievement_alarm.h"

namespace ui::popups::achievement {
namespace {

namespace fs = std::filesystem;
using ui::popup::gpu::popup_enums;

// Distance (1) of three levels, the first with two rewards; the creatures
// (3) and revivals (11) of one; the survival score (0) of two.
constexpr const char* TABLE = R"([
    {"i": 0, "n": "무한모드 점수왕", "c1": 0, "c1v": 100000, "c1r1i": 0, "c1r1v": 500, "c2": 0, "c2v": 500000, "c2r1i": 1, "c2r1v": 3},
    {"i": 1, "n": "먼 길 달리기", "c1": 1, "c1v": 100, "c1r1i": 0, "c1r1v": 300, "c1r2i": 1, "c1r2v": 2,
     "c2": 1, "c2v": 300, "c2r1i": 0, "c2r1v": 500, "c3": 1, "c3v": 1000, "c3r1i": 1, "c3r1v": 5},
    {"i": 3, "n": "친구들 모으기", "c1": 3, "c1v": 10, "c1r1i": 0, "c1r1v": 100},
    {"i": 11, "n": "다시 일어서기", "c1": 19, "c1v": 3, "c1r1i": 2, "c1r1v": 2}
])";
// Entry 1 is complete at a value of 3 for condition 20, which is what add_value(1, 20, 3) supplies
// in the daily test; entry 0 stays without progress there.
constexpr const char* DAILY_TABLE = R"([
    {"i": 0, "n": "오늘의 모험", "c1": 21, "c1v": 5, "c1r1i": 0, "c1r1v": 300},
    {"i": 1, "n": "오늘의 무한모드", "c1": 20, "c1v": 3, "c1r1i": 2, "c1r1v": 1}
])";

// Progress, messages and tables live in singletons, so SetUp reloads them from a storage directory
// under root_ for each test. A test puts its progress in first, then opens the popup through the
// manager and reaches the real instance through the weak pointers that the factory lambdas fill
// in.
class achievement_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        // Must come before the load() calls, which would otherwise read from whatever directory
        // was set earlier.
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        logic::game::save_data::getInstance().load();
        logic::user::save_data::getInstance().load();
        logic::message::save_data::getInstance().load();
        // The flag tells whether the table is enciphered; false lets the plain JSON above be
        // passed as it is.
        logic::achievement::local_data::getInstance().process_after_load(TABLE, false);
        logic::achievement_daily::local_data::getInstance().process_after_load(DAILY_TABLE, false);
        logic::achievement::save_data::getInstance().load();
        logic::achievement_daily::save_data::getInstance().load();
        achievement::install();
        auto& factory = ui::popup::gpu::popup_factory::getInstance();
        // Registered after install() so that the manager's popup is made here, where the test can
        // note which instance it got.
        factory.add_kind(popup_enums::POPUP_ACHIEVEMENT, [this] {
            auto made = std::make_shared<achievement>();
            made_ = made;
            return made;
        });
        factory.add_kind(popup_enums::POPUP_ACHIEVEMENT_ALARM, [this] {
            auto made = std::make_shared<ui::popups::achievement_alarm::achievement_alarm>();
            made_alarm_ = made;
            return made;
        });
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/achievement/achievement.xml", "images/popups/achievement/achievement.png",
                           "images/popups/achievement_alarm/achievement_alarm.xml",
                           "images/popups/achievement_alarm/achievement_alarm.png"});
        for (const char* name : {"common", "outgame"}) art.register_atlas(name);
    }
    void TearDown() override {
        // Popups are removed before the atlases they draw from. The notice kind is included
        // because a take made offline can leave its toast behind.
        popups().remove_item(popup_enums::POPUP_ACHIEVEMENT);
        popups().remove_item(popup_enums::POPUP_ACHIEVEMENT_ALARM);
        popups().remove_item(popup_enums::POPUP_NOTI_MSG);
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        popup_fixture::TearDown();
    }

    // Waits first for the popup to be made and visible, then 40 more frames so that the opening
    // motion is over before anything is tapped. The result is null if the popup was never made or
    // is already gone.
    std::shared_ptr<achievement> open() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_ACHIEVEMENT));
        frames_until([&] { return made_.lock() && made_.lock()->visible(); });
        frames(40);
        return made_.lock();
    }
    std::shared_ptr<ui::popups::achievement_alarm::achievement_alarm> open_alarm(int in_index) {
        // The achievement index travels as the popup's payload and selects what the alarm shows.
        EXPECT_TRUE(popups().show(popup_enums::POPUP_ACHIEVEMENT_ALARM, rt::payload(in_index)));
        frames_until([&] { return made_alarm_.lock() && made_alarm_.lock()->visible(); });
        frames(40);
        return made_alarm_.lock();
    }
    // The achievement indexes of the rows attached to a slot, top first.
    static std::vector<int> shown(const achievement& in_popup) {
        std::vector<int> order;
        // Rows without a sprite are not on screen and are skipped. The cast goes to the base that
        // both row types share, so the helper works on either tab.
        for (const auto& row : in_popup.list()->item_vec())
            if (row->sprite()) order.push_back(std::static_pointer_cast<item_abstract>(row)->achievement_index());
        return order;
    }
    static logic::achievement::achievement_info_manager& progress() {
        return logic::achievement::achievement_info_manager::getInstance();
    }
    static logic::achievement_daily::achievement_daily_info_manager& day() {
        return logic::achievement_daily::achievement_daily_info_manager::getInstance();
    }

    // Weak, so the test does not prolong a popup's life: lock() gives null once its owners have
    // let it go.
    std::weak_ptr<achievement> made_;
    std::weak_ptr<ui::popups::achievement_alarm::achievement_alarm> made_alarm_;
};

TEST_F(achievement_test, it_opens_on_the_daily_tab_with_the_other_tabs_badge_and_table_order) {
    // Achievements 3 (10 of 10) and 11 (3 of 3) each have a reward waiting, which makes the all
    // tab's badge 2. Daily entry 1 is complete too, yet the daily tab shows no badge because it is
    // the open one.
    progress().add_value(3, 3, 10);
    progress().add_value(11, 19, 3);
    day().add_value(1, 20, 3);
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(achievement::TAB_DAILY, popup->current_tab());
    EXPECT_TRUE(popup->daily_tab()->is_selected());
    EXPECT_FALSE(popup->daily_tab()->is_alarm_visible());
    ASSERT_TRUE(popup->all_tab()->is_alarm_visible());
    EXPECT_EQ("2", popup->all_tab()->badge()->count_text()->text());
    // Entry 1 has a reward waiting but still comes second: the daily tab keeps the table's order,
    // unlike the all tab.
    EXPECT_EQ((std::vector<int>{0, 1}), shown(*popup));
    kolu_test::save_screenshot(phone_.app().screenshot(), "achievement_daily.png");
    // The daily take offline: a gift in the box, the row marked complete.
    auto daily_row = std::static_pointer_cast<item_daily>(popup->list()->item_vec()[1]);
    ASSERT_TRUE(daily_row->take_button()->visible());
    tap_on(*daily_row->take_button());
    frames(4);
    EXPECT_EQ(1u, logic::message::message_manager::getInstance().data().size());
    // Fetched again because a take may rebuild the list, and the old pointer could then refer to a
    // row no longer shown.
    daily_row = std::static_pointer_cast<item_daily>(popup->list()->item_vec()[1]);
    EXPECT_TRUE(daily_row->complete_mark()->visible());
}

// Waiting rewards first, then by share reached, the finished last; a take
// moves the row to the place its new state gives it.
TEST_F(achievement_test, the_all_tab_sorts_by_progress_and_a_take_redraws_it) {
    progress().add_value(3, 3, 10);  // waiting
    progress().add_value(1, 1, 150); // waiting (level 0 of 100)
    progress().add_value(11, 19, 1); // 1 of 3
    auto popup = open();
    ASSERT_TRUE(popup);
    popup->select_tab(achievement::TAB_ALL);
    frames(4);
    EXPECT_TRUE(popup->daily_tab()->is_selected() == false);
    // Achievements 1 (150 of 100) and 3 (10 of 10) have rewards waiting, 11 stands at a third (1
    // of 3) and 0 has no progress.
    EXPECT_EQ((std::vector<int>{1, 3, 11, 0}), shown(*popup));
    auto row = std::static_pointer_cast<item>(popup->list()->item_vec()[0]);
    EXPECT_TRUE(row->take_button()->visible());
    // Two rewards belong to level 1 of this achievement, while the three stars stand for its three
    // levels.
    EXPECT_EQ(2u, row->rewards()->items().size());
    EXPECT_EQ(3u, row->stars()->items().size());
    kolu_test::save_screenshot(phone_.app().screenshot(), "achievement_all.png");
    tap_on(*row->take_button());
    frames(4);
    // Level 1 (300) is not reached: the row falls behind the waiting one.
    EXPECT_EQ((std::vector<int>{3, 1, 11, 0}), shown(*popup));
    // The level's two rewards arrive as two separate messages, so one take adds both.
    EXPECT_EQ(2u, logic::message::message_manager::getInstance().data().size());
    // Achievement 3 still has a reward waiting; the badge is hidden because this tab is the open
    // one.
    EXPECT_FALSE(popup->all_tab()->is_alarm_visible());
    row = std::static_pointer_cast<item>(popup->list()->item_vec()[1]);
    EXPECT_TRUE(row->progress()->visible());
    // A take does not reset the value: the 150 carries over and is now measured against the second
    // level's 300. At one half, the row stays ahead of achievement 11 at one third.
    EXPECT_EQ("150/300", row->progress()->text()->text());
    EXPECT_TRUE(row->stars()->items()[0]->is_star_visible());
    EXPECT_FALSE(row->stars()->items()[1]->is_star_visible());
}

TEST_F(achievement_test, the_alarm_shows_the_level_in_hand_and_closes_at_once_without_progress) {
    // Gives achievement 1 a progress record, which the alarm needs to stay open; the next line
    // then sets the exact value to be shown.
    progress().add_value(1, 1, 1);
    progress().set_value(1, 37, false);
    auto alarm = open_alarm(1);
    ASSERT_TRUE(alarm);
    EXPECT_EQ("먼 길 달리기", alarm->txt_title()->text());
    EXPECT_EQ("총 100m 달리기", alarm->txt_desc()->text());
    EXPECT_EQ("37/100", alarm->progress()->progress_text()->text());
    // Position 0 means the text starts with "37% "; what follows it is left unchecked.
    EXPECT_EQ(0u, alarm->progress()->percent_text()->text().find("37% "));
    ASSERT_TRUE(alarm->rewards()->layout());
    EXPECT_EQ(2u, alarm->rewards()->layout()->items().size());
    kolu_test::save_screenshot(phone_.app().screenshot(), "achievement_alarm.png");
    tap_on(*alarm->confirm_button());
    frames(60);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_ACHIEVEMENT_ALARM));
    // Without a progress record it closes at once.
    EXPECT_TRUE(popups().show(popup_enums::POPUP_ACHIEVEMENT_ALARM, rt::payload(3)));
    frames(20);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_ACHIEVEMENT_ALARM));
}

TEST(achievement_alarm_gauge, percents_round_half_up_and_stay_within_bounds) {
    using ui::popups::achievement_alarm::gauge;
    // 1 of 3 is 33.3 and rounds down, while 1 of 8 on the next line is exactly 12.5 and rounds up
    // to 13.
    EXPECT_EQ(33, gauge::percent_of(1, 3));
    EXPECT_EQ(13, gauge::percent_of(1, 8));
    // 250 of 100 would be 250 percent and is capped at 100.
    EXPECT_EQ(100, gauge::percent_of(250, 100));
    // A goal of zero gives 0 instead of a division by zero.
    EXPECT_EQ(0, gauge::percent_of(5, 0));
}

}  // namespace
}  // namespace ui::popups::achievement
