// The automatic rule over the slots' dates, the notice answer as read from
// the server (short, broken and repeated records) and the notice store.
#include "logic/notice/notice_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/notice/connect_manager.h"
#include "logic/notice/info/notice_info_manager.h"
#include "logic/notice/notice_enum.h"
#include "logic/notice/save_data.h"
#include "logic/session_fixture.h"
#include "runtime/io/local_store.h"
#include "support/game_server/player_answers.h"

namespace {

using logic::notice::connect_manager;
using logic::notice::notice_data;
using logic::notice::notice_enum;
using logic::notice::notice_manager;
using logic::notice::info::calendar_day;
using logic::notice::info::notice_info_data;
using logic::notice::info::notice_info_manager;

notice_manager& notices() { return notice_manager::getInstance(); }
// The pointer is dereferenced unchecked, and get_info gives null from index 5 on, so callers must
// stay within 0 to 4.
notice_info_data& slot(std::uint32_t in_index) { return *notice_info_manager::getInstance().get_info(in_index); }

// Fills in only what the automatic rule and the list look at; the picture address and the link
// stay empty and the server time is 0.
notice_data text_notice(std::uint32_t in_idx, std::uint32_t in_show_type, std::uint32_t in_type = notice_enum::TYPE_TEXT) {
    return notice_data(in_idx, in_type, "text", "", in_show_type, 0, "", 0);
}

// Two neighbouring days that differ in year, month and day. A rule that compared the day of the
// month alone by size would take 31 as later than 1 and fail the once-a-day row.
constexpr calendar_day NEW_YEARS_EVE{2026, 12, 31};
constexpr calendar_day NEW_YEAR{2027, 1, 1};

// The day is handed to the rule as an argument, so the rows need no clock. An empty date in a row
// means that it never happened.
TEST(notice_rule_test, the_automatic_rule_reads_the_slot_by_show_type) {
    struct row {
        const char* what;
        std::uint32_t type;
        std::uint32_t show_type;
        calendar_day last_show;
        calendar_day not_today;
        bool shows_on_new_year;
    };
    const row rows[] = {
        {"always, never shown", notice_enum::TYPE_TEXT, notice_enum::SHOW_TYPE_ALWAYS, {}, {}, true},
        {"always, shown today", notice_enum::TYPE_IMAGE, notice_enum::SHOW_TYPE_ALWAYS, NEW_YEAR, {}, true},
        {"not today ticked today", notice_enum::TYPE_TEXT, notice_enum::SHOW_TYPE_ALWAYS, {}, NEW_YEAR, false},
        {"not today ticked yesterday lapses", notice_enum::TYPE_TEXT, notice_enum::SHOW_TYPE_ALWAYS, {}, NEW_YEARS_EVE, true},
        {"once a day, shown on 31 December", notice_enum::TYPE_TEXT, notice_enum::SHOW_TYPE_ONCE_A_DAY, NEW_YEARS_EVE, {}, true},
        {"once a day, shown today", notice_enum::TYPE_TEXT, notice_enum::SHOW_TYPE_ONCE_A_DAY, NEW_YEAR, {}, false},
        {"once, never shown", notice_enum::TYPE_TEXT, notice_enum::SHOW_TYPE_ONCE, {}, {}, true},
        {"once, shown on an earlier day", notice_enum::TYPE_TEXT, notice_enum::SHOW_TYPE_ONCE, {2020, 3, 4}, {}, false},
        {"show type 3", notice_enum::TYPE_TEXT, 3, {}, {}, false},
        {"a kind neither picture nor text", 3, notice_enum::SHOW_TYPE_ALWAYS, {}, {}, false},
    };
    for (const row& each : rows) {
        // Each row gets a slot of its own, so no date carries over from the row before and the
        // manager's real slots stay untouched.
        notice_info_data memory;
        memory.set_last_show(each.last_show);
        memory.set_not_today(each.not_today);
        EXPECT_EQ(each.shows_on_new_year,
                  notice_manager::is_enable_show_auto(text_notice(0, each.show_type, each.type), memory, NEW_YEAR))
            << each.what;
    }
}

TEST(notice_rule_test, the_slots_are_five_and_a_later_notice_of_one_idx_replaces_the_earlier) {
    EXPECT_NE(nullptr, notice_info_manager::getInstance().get_info(4));
    EXPECT_EQ(nullptr, notice_info_manager::getInstance().get_info(5));
    notices().push(text_notice(2, 0));
    // The second notice for idx 2 differs in type, which is how the check below can tell that it
    // took the place of the first.
    notices().push(notice_data(2, notice_enum::TYPE_IMAGE, "", "http://x/a.png", 1, 0, "", 0));
    notices().push(text_notice(7, 0));
    // Three pushes leave two notices: idx 2 counts once, and idx 7 is kept although get_info has
    // nothing for it.
    EXPECT_EQ(2u, notices().total_count()) << "idx 7 has no slot but is counted";
    EXPECT_EQ(notice_enum::TYPE_IMAGE, notices().get_data(2)->type());
    EXPECT_EQ(nullptr, notices().get_data(3));
    common_lib::owner::end_account();
    EXPECT_EQ(0u, notices().total_count()) << "a logout drops the notices";
}

// Counts the refresh events of the connect manager, since the tests learn from them that an answer
// has been dealt with, whether or not it held a usable notice.
class notice_answer_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        refresh_sub_ = connect_manager::getInstance().on<connect_manager::refresh_event>(
            [this](const connect_manager::refresh_event&) { ++refreshes_; });
    }
    // Puts one element "0" ahead of the given fields, so the records of eight begin at index 1 of
    // what the handler receives. An answer without that element has to be handed to the handler
    // directly.
    static void answer(std::vector<std::string> in_elements) {
        in_elements.insert(in_elements.begin(), "0");
        connect_manager::getInstance().on_get_notice_ans(in_elements);
    }
    // As a new process finds them before its stores are read.
    static void forget_slots() {
        // Assigning through the reference clears the manager's own slots in place, not copies of
        // them.
        for (std::uint32_t index = 0; index < notice_enum::MAX_COUNT; ++index) slot(index) = notice_info_data();
    }
    int refreshes_ = 0;
    rt::subscription refresh_sub_;
};

TEST_F(notice_answer_test, records_are_read_in_eights_and_broken_ones_are_dropped) {
    // This notice is in no record of the answer, so its absence afterwards shows that an answer
    // replaces the list and is not merged into it.
    notices().push(text_notice(4, 0));
    // The fields of a record run idx, type, text, picture address, show type, a further number,
    // link and server time. Of the six records here those for idx 1, 2 and 3 are dropped, the two
    // for idx 0 become one, and the short one for idx 7 is kept, which leaves 2.
    answer({"0", "2", "hello", "", "1", "9", "http://kolu.example/a", "1700000000",
            "1", "0", "typeless", "", "0", "0", "", "0",      // type 0: dropped
            "2", "2", "x", "", "zero", "0", "", "0",          // show type no number: dropped
            "3", "1", "", "http://kolu.example/p.png", "-1", "0", "", "0",  // negative: dropped
            "0", "2", "again", "", "0", "0", "", "5",         // replaces idx 0
            "7", "2", "cut short"});                           // missing numbers read as 0
    EXPECT_EQ(1, refreshes_);
    ASSERT_EQ(2u, notices().total_count()) << "the earlier list went";
    const notice_data* first = notices().get_data(0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("again", first->str());
    // The 5 comes from the later record for idx 0; the earlier one carried 1700000000.
    EXPECT_EQ(5, first->server_time());
    const notice_data* cut = notices().get_data(7);
    ASSERT_NE(nullptr, cut);
    EXPECT_EQ("cut short", cut->str());
    EXPECT_EQ(0u, cut->show_type());
    EXPECT_EQ("", cut->url());

    answer({"4"});
    // The notices for idx 0 and 7 from the answer before are gone as well, so an answer with
    // nothing usable empties the list.
    EXPECT_EQ(0u, notices().total_count()) << "a record cut before its type is dropped";
    EXPECT_EQ(2, refreshes_) << "an answer that keeps nothing still raises the refresh";
    // Bypasses the helper, so the leading "0" is missing too.
    connect_manager::getInstance().on_get_notice_ans({""});
    EXPECT_EQ(3, refreshes_) << "nor does an unreadable answer hold the world map";
}

TEST_F(notice_answer_test, the_request_names_no_player_and_the_stand_in_answers_the_last_login) {
    kolu_test::player_answers players("1.0.0");
    players.install(*server_);
    kolu_test::player_answers::player who;
    who.uid = "u1";
    who.notices.notices = {{0, 2, "공지", "", 0, 0, "", 1}, {1, 1, "", "http://kolu.example/n.png", 1, 0, "", 2}};
    players.add_player(who);
    log_in("u1");
    ASSERT_TRUE(connect_manager::getInstance().get_notice(false));
    ASSERT_TRUE(pump([this] { return 1 == refreshes_; }));
    EXPECT_EQ(2u, notices().total_count());
    EXPECT_EQ("http://kolu.example/n.png", notices().get_data(1)->img_url());
    const auto& sent = server_->received().back();
    EXPECT_EQ("noti_get_req", sent.packet);
    EXPECT_FALSE(sent.field("uid")) << "nothing in it names the player";
    // The flag picks the packet: false sent noti_get_req above, true sends noti_ios_get_req.
    ASSERT_TRUE(connect_manager::getInstance().get_notice(true));
    ASSERT_TRUE(pump([this] { return 2 == refreshes_; }));
    EXPECT_EQ("noti_ios_get_req", server_->received().back().packet);
}

TEST_F(notice_answer_test, the_store_keeps_the_five_slots_and_an_unreadable_one_counts_as_missing) {
    EXPECT_FALSE(logic::notice::save_data::getInstance().load()) << "no store yet";
    // The first and the last slot are given different fields, and slot 1 is left alone to show
    // that an unused slot comes back unused.
    slot(0).set_last_show(NEW_YEARS_EVE);
    slot(0).set_server_time(1700000000);
    slot(4).set_not_today(NEW_YEAR);
    ASSERT_TRUE(logic::notice::save_data::getInstance().save());
    // Without this the checks after the load would pass on the values still in memory, even if
    // nothing had been read.
    forget_slots();
    EXPECT_FALSE(slot(0).did_show());
    ASSERT_TRUE(logic::notice::save_data::getInstance().load());
    EXPECT_TRUE(slot(0).did_show_today(NEW_YEARS_EVE));
    EXPECT_EQ(1700000000, slot(0).server_time());
    EXPECT_TRUE(slot(4).is_not_today(NEW_YEAR));
    EXPECT_FALSE(slot(1).did_show());

    // The save may still be on its way to the disk. Waiting keeps it from landing after the broken
    // content and putting the good store back.
    rt::local_store::wait_for_writes();
    rt::local_store broken(logic::notice::save_data::DATA_NAME);
    broken.set("e", "not enciphered");
    ASSERT_TRUE(broken.flush());
    rt::local_store::wait_for_writes();
    // Cleared again, so that a date found after the failed load could only have come from the
    // broken store.
    forget_slots();
    EXPECT_FALSE(logic::notice::save_data::getInstance().load());
    EXPECT_FALSE(slot(0).did_show());
    EXPECT_TRUE(std::filesystem::exists(storage_ / (std::string(logic::notice::save_data::DATA_NAME) + ".bad")))
        << "the unreadable bytes are kept";
}

}  // namespace
