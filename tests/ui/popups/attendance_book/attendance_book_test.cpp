// The attendance book on the built art, opened as the attendance answer
// opens it: the seven cards from the table, the days the answer lists
// stamped (a day number past the book stamps nothing), today's reward
// toast half a second later, and the confirm that closes it and lets the
// arrival chain go on.
#include "ui/popups/attendance_book/attendance_book.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "logic/attendance/local_data.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "support/resource_dirs.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/noti_msg/noti_msg.h"
#include "ui/popups/noti_msg/noti_msg_popups.h"

namespace ui::popups::attendance_book {
namespace {

namespace fs = std::filesystem;
using ui::popup::gpu::popup_enums;

// Opens the attendance book the way a day's answer does and follows it to its end. SetUp installs
// the popups, unpacks their art and loads the day table; open() then shows the book with a list of
// day strings, and shown() and toast() look for the book and its reward message on their separate
// layers. The fixture counts EVENT_SEND_ADDITIONAL_INFO_REQ in resumes_, which is how a test sees
// that closing the book let the arrival chain continue.
class attendance_book_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        ui::popup::gpu::popup_manager::install_hooks();
        attendance_book::install();
        ui::popups::noti_msg::noti_msg_popups::install();
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ui_test::built_art art;
        // unpack() fails the test on a name the archive lacks, so a picture dropped from the asset
        // build is reported by name here rather than as an empty card later.
        art.unpack(root_, {"images/popups/attendance_book/attendance_book.xml",
                           "images/popups/attendance_book/attendance_book.png", "images/popups/noti_msg/noti_msg.xml",
                           "images/popups/noti_msg/noti_msg.png", "images/overview_img/reward/gold.png",
                           "images/overview_img/reward/heart.png", "images/overview_img/reward/ruby.png",
                           "images/overview_img/reward/card.png", "images/overview_img/item/thunder.png"});
        // These atlases go into the process-wide main registry, so TearDown has to take out the
        // same two names or they would still be there for the next test.
        for (const char* name : {"common", "outgame"}) art.register_atlas(name);
        ASSERT_TRUE(logic::attendance::local_data::getInstance().process_after_load(
            kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/attendance.json"), false));
        resume_ = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ, [this](rt::event&) { ++resumes_; });
    }
    // A test that stops at a failed ASSERT leaves its popups up, so both kinds are removed here
    // before the atlases they may draw from.
    void TearDown() override {
        for (unsigned kind : {popup_enums::POPUP_ATTENDANCE_BOOK, popup_enums::POPUP_NOTI_MSG}) popups().remove_item(kind);
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        popup_fixture::TearDown();
    }
    // Each string becomes one entry of the popup's payload list, in the answer's order. The checks
    // are EXPECT because ASSERT cannot be used in a function that returns a value; callers must
    // therefore test the returned pointer before using it.
    std::shared_ptr<attendance_book> open(const std::vector<std::string>& in_answer) {
        rt::payload_list days;
        for (const std::string& element : in_answer) days.emplace_back(element);
        EXPECT_TRUE(popups().show(popup_enums::POPUP_ATTENDANCE_BOOK, rt::payload(std::move(days))));
        EXPECT_TRUE(until_shown<attendance_book>([this] { return shown(); }));
        return shown();
    }
    std::shared_ptr<attendance_book> shown() {
        return on_layer<attendance_book>(common_lib::layer::layer_enum::LAYER_HELP);
    }
    std::shared_ptr<ui::popups::noti_msg::noti_msg> toast() {
        return on_layer<ui::popups::noti_msg::noti_msg>(common_lib::layer::layer_enum::LAYER_NOTI_MSG);
    }

    int resumes_ = 0;
    rt::subscription resume_;
};

TEST_F(attendance_book_test, the_listed_days_are_stamped_and_today_announces_its_reward) {
    auto book = open({"0", "0", "1", "2"});
    ASSERT_TRUE(book);
    const auto& days = book->days()->days();
    // Comparing with day < 3 checks both directions: days 0, 1 and 2 must carry a stamp, and a
    // stamp on day 3 or later fails as well.
    for (std::size_t day = 0; day < days.size(); ++day) EXPECT_EQ(day < 3, days[day]->is_checked()) << day;
    EXPECT_EQ(item::CHECKED_LABEL_COLOR, days[2]->label()->color());
    EXPECT_EQ("500", days[0]->reward_text()->text()) << "gold shows its count";
    // Looked for right after opening, before the delay has run out; the 40 frames that follow
    // carry the clock past it.
    EXPECT_FALSE(toast()) << "the toast waits half a second";
    frames(40);
    ASSERT_TRUE(toast());
    frames(10);
    for (const auto& card : days) EXPECT_TRUE(card->picture()) << card->day();
    kolu_test::save_screenshot(phone_.app().screenshot(), "attendance_book.png");

    // A tap beside the book must neither close it nor resume the chain, so resumes_ is still 0
    // before the confirm is pressed.
    tap_outside();
    frames(30);
    EXPECT_TRUE(shown()) << "only the confirm closes it";
    EXPECT_EQ(0, resumes_);
    tap_on(*book->confirm_button());
    frames(40);
    EXPECT_FALSE(shown());
    // The exact count also rules out the event being sent twice for one confirm.
    EXPECT_EQ(1, resumes_);
}

TEST_F(attendance_book_test, a_day_past_the_book_or_no_day_stamps_nothing_and_shows_no_toast) {
    // With seven cards the last index is 6, so "7" is the first number past the book. The second
    // answer leaves every checked day bare.
    for (const std::vector<std::string>& answer :
         std::vector<std::vector<std::string>>{{"0", "1", "7"}, {"0"}}) {
        auto book = open(answer);
        ASSERT_TRUE(book);
        const auto& days = book->days()->days();
        // The size tells the two runs apart: day 1 must be stamped for the three-entry answer and
        // not for the single-entry one.
        EXPECT_EQ(answer.size() == 3, days[1]->is_checked());
        for (std::size_t day = 2; day < days.size(); ++day) EXPECT_FALSE(days[day]->is_checked());
        // The same wait that brings the toast in the test above, so its absence means none is
        // coming rather than that it is too early.
        frames(40);
        EXPECT_FALSE(toast());
        // Without this the next open() could find the first run's book still on the layer and
        // check its stamps instead.
        popups().remove_item(popup_enums::POPUP_ATTENDANCE_BOOK);
        frames(2);
    }
}

}  // namespace
}  // namespace ui::popups::attendance_book
