// Another player's room on the real display tree, over the built art and
// the costume tables. Offline a friend's room is filled from the friend
// list with the send-heart button (ready, waiting with its time, or
// disabled for a friend who takes no hearts) and a stranger's room stays
// empty. Online the room asks the stand-in server for the player's record:
// until it answers a friend's room shows only the plate; a stranger's
// plate takes the name or the game's own name by the name flag; a short
// or malformed answer changes nothing. The picture it leaves beside the
// build is for comparing the look with the dress room's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/info/full_set_info.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "profile_fixture.h"
#include "support/screenshot_file.h"

namespace ui::popups::profile {
namespace {

using logic::lang::lang_enum;

class profile_test : public ui_test::profile_fixture {
public:
    static std::string set_desc(std::uint32_t in_set) {
        return logic::dress_room::full_set::data::local_data::getInstance().get_data_using_index(in_set)->desc();
    }
    static std::shared_ptr<rt::texture> plate_face(const ui::popups::profile::profile& in_room) {
        const auto& pic = in_room.plate()->pic()->pic();
        return pic && pic->visible() ? pic->get_texture() : nullptr;
    }
};

TEST_F(profile_test, offline_a_friends_room_shows_her_set_five_stars_and_a_ready_heart_button) {
    add_friend("f1", "Mimi", 2);
    auto room = open_profile("f1");
    ASSERT_TRUE(room);
    EXPECT_EQ("f1", room->uid());
    EXPECT_EQ("Mimi", room->user_name());
    EXPECT_NE(std::string::npos, room->plate()->txt_name()->text().find("Mimi"));
    EXPECT_EQ("5", room->plate()->txt_my_star()->text());
    EXPECT_EQ(sets().get_face_texture(2), plate_face(*room));
    EXPECT_EQ(sets().get_full_name(2), room->stat_panel()->txt_name()->text());
    ASSERT_TRUE(room->room_character()->figure()) << "the heroine is dressed in the friend's set";
    EXPECT_EQ(set_desc(2), room->room_character()->bubble()->txt()->text());
    ASSERT_TRUE(room->room_deco()->current_deco());
    ASSERT_TRUE(room->heart_button()->visible());
    EXPECT_TRUE(room->heart_button()->enabled());
    EXPECT_FALSE(room->heart_button()->button()->filter());
    EXPECT_FALSE(room->remain_time()->visible());
}

// The wait left after a heart: disabled and grey with the time; a friend
// who takes no hearts: disabled without a time, whatever the wait; a full
// day's wait (a server clock a little ahead) reads 24 hours, not "ready".
TEST_F(profile_test, the_heart_button_follows_the_friends_wait) {
    struct row {
        const char* what;
        double cooltime;
        bool blocked;
        bool enabled;
        const char* hours;
        const char* minutes;
    };
    // 86400 - 12030 s = 3 h 20 min 30 s left, minus the few seconds the room takes to open.
    const row rows[] = {{"3 h 20 min left", 86400 - 12030, false, false, "3", "20"},
                        {"blocked, a heart long ago", -1, true, false, nullptr, nullptr},
                        {"blocked while waiting", 86400 - 12030, true, false, nullptr, nullptr},
                        {"a whole day left", -100, false, false, "24", "0"}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        friends().reset();
        add_friend("f1", "Mimi", 1, r.cooltime, r.blocked);
        auto room = open_profile("f1");
        ASSERT_TRUE(room);
        ASSERT_TRUE(room->heart_button()->visible());
        EXPECT_EQ(r.enabled, room->heart_button()->enabled());
        EXPECT_TRUE(room->heart_button()->button()->filter()) << "a disabled button is drawn grey";
        EXPECT_EQ(1, room->heart_button()->alpha());
        EXPECT_EQ(nullptr != r.hours, room->remain_time()->visible());
        if (r.hours) {
            const std::string expected = logic::lang::lang_format::fill(text(lang_enum::TXT_SEND_HEART_REMAIN_TIME),
                                                                        {r.hours, r.minutes});
            EXPECT_EQ(expected, room->remain_time()->text());
        }
        room->hide(false);
        frames(5);
        ASSERT_FALSE(profile()) << "hidden, the room is gone";
    }
}

TEST_F(profile_test, offline_a_strangers_room_stays_empty_and_closing_shows_the_screen_again) {
    auto room = open_profile("stranger");
    ASSERT_TRUE(room);
    EXPECT_EQ("", room->user_name());
    EXPECT_FALSE(plate_face(*room));
    EXPECT_FALSE(room->room_character()->figure()) << "no heroine is dressed";
    EXPECT_EQ("", room->stat_panel()->txt_name()->text());
    EXPECT_FALSE(room->heart_button()->visible());
    EXPECT_FALSE(room->remain_time()->visible());
    tap_on(*room->close_button());
    frames(80);
    EXPECT_FALSE(profile());
}

TEST_F(profile_test, online_a_strangers_record_fills_the_room_under_the_games_name_without_a_heart) {
    go_online();
    auto who = *players().find("u2");
    who.progress.full_set = "3";
    who.progress.full_set_exp = "120";
    who.progress.stages[101].star = 3;
    who.progress.stages[102].star = 2;
    who.nickname = "";  // no name chosen: the name flag is 0
    players().add_player(who);
    auto room = open_profile("u2");
    ASSERT_TRUE(room);
    ASSERT_TRUE(pump([&] { return !room->stat_panel()->txt_name()->text().empty(); }));
    frames(5);
    EXPECT_EQ(1u, server().received("get_user_info_req").size());
    EXPECT_EQ("u2", server().received("get_user_info_req")[0].field("uid").value_or(""));
    EXPECT_EQ(sets().get_full_name(3), room->stat_panel()->txt_name()->text());
    EXPECT_EQ("5", room->plate()->txt_my_star()->text());
    EXPECT_NE(std::string::npos, room->plate()->txt_name()->text().find(text(lang_enum::TXT_KOLU)));
    EXPECT_EQ(sets().get_face_texture(3), plate_face(*room));
    EXPECT_EQ("u2", room->user_name()) << "the name the answer gave, whatever the plate shows";
    EXPECT_EQ(set_desc(3), room->room_character()->bubble()->txt()->text()) << "\"null\" is no status message";
    EXPECT_FALSE(room->heart_button()->visible());
}

// Her set's share of the bonus is read at the level her own exp gives,
// whatever level the viewer has reached in that set.
TEST_F(profile_test, online_another_players_set_bonus_follows_her_exp_not_the_viewers) {
    go_online();
    constexpr std::uint32_t SET = 3;
    const auto* row = logic::dress_room::full_set::data::local_data::getInstance().get_data_using_index(SET);
    ASSERT_TRUE(row);
    const std::int32_t top = sets().calc_level(SET, 100000000);
    ASSERT_LT(0, top);
    ASSERT_NE(row->score_offset(0), row->score_offset(top)) << "the table must tell the two levels apart";
    struct seen_case {
        std::int64_t her_exp;
        std::uint32_t viewer_level;
    };
    for (const seen_case each : {seen_case{100000000, 0}, seen_case{0, static_cast<std::uint32_t>(top)}}) {
        auto& viewer = logic::dress_room::full_set::info::full_set_info_manager::getInstance();
        viewer.get_data(SET)->set_level(each.viewer_level);
        auto who = *players().find("u2");
        who.progress.full_set = std::to_string(SET);
        who.progress.full_set_exp = std::to_string(each.her_exp);
        players().add_player(who);
        auto room = open_profile("u2");
        ASSERT_TRUE(room);
        ASSERT_TRUE(pump([&] { return !room->stat_panel()->txt_name()->text().empty(); }));
        const std::uint32_t hers = row->score_offset(sets().calc_level(SET, each.her_exp));
        EXPECT_EQ("+" + std::to_string(hers) + "%", room->stat_panel()->txt_score()->text()) << each.her_exp;
        tap_on(*room->close_button());
        frames(80);
        ASSERT_FALSE(profile());
    }
}

TEST_F(profile_test, online_a_friends_plate_shows_before_the_answer_and_a_malformed_answer_changes_nothing) {
    go_online();
    add_friend("u2", "Mimi", 1);
    const struct {
        const char* what;
        const char* answer;
    } bad[] = {{"short", "0|5|u2|1|50"},
               {"a set that is no number", "0|5|u2|x|50||1|-1|-1|null"},
               {"no such set", "0|5|u2|999|50||1|-1|-1|null"},
               {"a card below -1", "0|5|u2|1|50||1|-7|-1|null"}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.what);
        server().queue_answer("get_user_info_req", kolu_test::game_server_answer::enciphered(b.answer));
        const std::size_t asked = server().received("get_user_info_req").size();
        auto room = open_profile("u2");
        ASSERT_TRUE(room);
        ASSERT_TRUE(pump([&] { return server().received("get_user_info_req").size() > asked; }));
        frames(10);
        EXPECT_NE(std::string::npos, room->plate()->txt_name()->text().find("Mimi"));
        EXPECT_EQ(sets().get_face_texture(1), plate_face(*room));
        EXPECT_EQ("", room->stat_panel()->txt_name()->text());
        EXPECT_FALSE(room->room_character()->figure());
        EXPECT_FALSE(room->heart_button()->visible());
        room->hide(false);
        frames(5);
    }
    // The stand-in's own answer: the friend's record and a ready heart.
    auto room = open_profile("u2");
    ASSERT_TRUE(room);
    ASSERT_TRUE(pump([&] { return room->heart_button()->visible(); }));
    EXPECT_TRUE(room->heart_button()->enabled());
    EXPECT_EQ(sets().get_full_name(0), room->stat_panel()->txt_name()->text()) << "u2 wears her first set";
    EXPECT_NE(std::string::npos, room->plate()->txt_name()->text().find("Mimi")) << "a friend keeps her list name";
}

// A confirmed heart goes to the friend and greys the button; a cancelled
// one sends nothing.
TEST_F(profile_test, online_a_heart_sent_from_a_friends_room_disables_its_button) {
    go_online();
    add_friend("u2", "Mimi", 1);
    auto room = open_profile("u2");
    ASSERT_TRUE(room);
    ASSERT_TRUE(pump([&] { return room->heart_button()->visible(); }));
    ASSERT_TRUE(room->heart_button()->enabled());
    tap_on(*room->heart_button()->button());
    ASSERT_TRUE(confirm_shown());
    EXPECT_NE(std::string::npos, confirm_popup()->message()->text().find("Mimi"));
    tap_on(*confirm_popup()->close_button());
    frames(30);
    EXPECT_TRUE(server().received("heart_send_req").empty());
    EXPECT_TRUE(room->heart_button()->enabled());
    tap_on(*room->heart_button()->button());
    ASSERT_TRUE(confirm_shown());
    tap_on(*confirm_popup()->action_button());
    ASSERT_TRUE(pump([&] { return !server().received("heart_send_req").empty(); }));
    EXPECT_EQ("u2", server().received("heart_send_req")[0].field("receiver").value_or(""));
    EXPECT_FALSE(room->heart_button()->enabled());
    EXPECT_TRUE(room->heart_button()->button()->filter());
}

TEST_F(profile_test, as_a_player_sees_it) {
    user().set_name("별토끼");
    add_friend("f1", "달토끼", 1, 86400 - 12030);
    auto room = open_profile("f1");
    ASSERT_TRUE(room);
    frames(60);
    kolu_test::save_screenshot(phone_.app().screenshot(), "profile_room.png");
}

}  // namespace
}  // namespace ui::popups::profile
