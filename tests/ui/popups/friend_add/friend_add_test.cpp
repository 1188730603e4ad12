// The add-friend popup on the real display tree, opened from the
// friend-request popup, against the stand-in game server's players: a
// search by id shows the one player found, whose row opens her room and
// sends a friend request; an id nobody has, or an answer that is short,
// not "ok" or malformed, shows the not-found panel; the player's own id,
// a friend's id, nothing or the prompt's own text send nothing. Offline a
// search sends nothing. The recommended rows skip the player and her
// friends and stop at ten. On the README's phone and at the design size,
// an id the game issues is typed whole and searched by a tap on the
// search button, and the typed id keeps out of the popups opened over the
// search until they go. The pictures it leaves beside the build are for
// looking at the look.
#include "ui/popups/friend_add/friend_add.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../friend_request/friend_popups_fixture.h"
#include "logic/friend/friend_data.h"
#include "logic/friend/friend_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/stage_world_ranking/stage_world_ranking_manager.h"
#include "logic/util/util.h"
#include "support/readable_text.h"
#include "support/screenshot_file.h"
#include "support/typed_text.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/friend_add/item.h"
#include "ui/popups/profile/profile.h"

namespace ui::popups::friend_add {
namespace {

using logic::lang::lang_enum;

class friend_add_test : public ui_test::friend_popups_fixture {
public:
    using friend_popups_fixture::friend_popups_fixture;
    // Logged in as u1 among u1, u2 and u3, the add-friend popup opened from
    // the friend-request popup.
    std::shared_ptr<friend_add> open_online() {
        logic::stage_world_ranking::stage_world_ranking_manager::getInstance().reset_data();
        for (const char* uid : {"u1", "u2", "u3"}) add_player(uid);
        log_in_as("u1");
        if (HasFatalFailure()) return nullptr;
        return open_from_request();
    }
    std::shared_ptr<friend_add> open_from_request() {
        auto request = open<ui::popups::friend_request::friend_request>(kinds::POPUP_FRIEND_REQUEST);
        EXPECT_TRUE(request);
        if (!request) return nullptr;
        tap_on(*request->add_panel()->add_button());
        EXPECT_TRUE(until_shown<friend_add>([this] { return add_popup(); }));
        frames(10);
        return add_popup();
    }
    // The player types an id and presses search.
    void search(friend_add& in_popup, const std::string& in_id) {
        in_popup.find_panel()->form()->reset();
        type_into(in_popup.find_panel()->form()->text_write(), in_id);
        in_popup.find_panel()->form()->text_write()->blur();
        tap_on(*in_popup.find_panel()->search_button());
    }
    static std::vector<std::shared_ptr<item>> shown_rows(const friend_add& in_popup) {
        std::vector<std::shared_ptr<item>> rows;
        const auto& list = in_popup.list_panel()->rows();
        if (!list->sprite()->visible()) return rows;
        for (const auto& row : list->item_vec()) {
            auto each = std::static_pointer_cast<item>(row);
            if (each->sprite() && each->record()) rows.push_back(each);
        }
        return rows;
    }
    // Players the all-players ranking holds, in that order.
    static void hold_players(const std::vector<std::string>& in_uids) {
        auto& all = logic::stage_world_ranking::stage_world_ranking_manager::getInstance();
        all.reset_data();
        for (const auto& uid : in_uids)
            all.push_data(logic::stage_world_ranking::ranking_stage_info(uid, "nick_" + uid, "", 0, 100, 1, false, 12));
    }
    std::size_t user_lists() { return server_->received("stage_get_world_users_req").size(); }
    std::size_t finds() { return server_->received("find_user_req").size(); }

    // What the entry draws on the screen now, over the ground it lies on.
    rt::rect entry_drawn(const friend_add& in_popup) {
        auto& entry = *in_popup.find_panel()->form()->text_write();
        const auto seen = kolu_test::typed_text_detail::look(phone_.app(), entry);
        return kolu_test::typed_text_detail::drawn_bounds(seen, kolu_test::typed_text_detail::box_of(entry));
    }

    // An id as the game issues them, typed into the field with the
    // player's taps and keys, and searched with a tap on the button.
    void expect_a_whole_id_is_searched_and_nobody_found_is_told(const std::string& in_shot) {
        auto popup = open_online();
        ASSERT_TRUE(popup);
        const std::string id = "830665761043705208";
        auto& entry = *popup->find_panel()->form()->text_write();
        kolu_test::expect_typing_shows(phone_.app(), entry, id, "an id of 18 digits");
        EXPECT_EQ(id, popup->find_panel()->form()->text()) << "the field takes the whole id";
        const rt::rect field = kolu_test::typed_text_detail::box_of(entry);
        const rt::rect button = popup->find_panel()->search_button()->bounds_in(nullptr);
        EXPECT_LE(field.right(), button.x) << "the entry keeps off the search button";
        entry.blur();
        tap_on(*popup->find_panel()->search_button());
        ASSERT_TRUE(pump([&] { return 1u == finds(); })) << "the tap on the button searches";
        EXPECT_EQ(id, server_->received("find_user_req")[0].field("uid").value_or(""));
        ASSERT_TRUE(pump([&] { return popup->list_panel()->not_found()->visible(); }));
        frames(60);
        EXPECT_EQ(text(lang_enum::TXT_NOT_EXIST_ID), popup->list_panel()->not_found()->message()->text());
        kolu_test::expect_readable_texts(phone_.app().stage(), *popup->list_panel()->not_found(),
                                         [&] { return phone_.app().screenshot(); }, "the not-found panel");
        kolu_test::save_screenshot(phone_.app().screenshot(), in_shot);
        // The same id found once the server knows her.
        add_player(id);
        tap_on(*popup->find_panel()->search_button());
        ASSERT_TRUE(pump([&] { return 1u == shown_rows(*popup).size(); }));
        EXPECT_FALSE(popup->list_panel()->not_found()->visible());
        EXPECT_EQ(logic::util::util::set_reduce_str(id), shown_rows(*popup)[0]->name_text()->text());
    }

    // The question a found row asks, with its mascot, stands over the
    // field: the typed id is not drawn over it, and comes back after.
    void expect_the_typed_id_keeps_out_of_the_question(const std::string& in_shot) {
        auto popup = open_online();
        ASSERT_TRUE(popup);
        search(*popup, "u3");
        ASSERT_TRUE(pump([&] { return 1u == shown_rows(*popup).size(); }));
        frames(5);
        ASSERT_FALSE(entry_drawn(*popup).empty()) << "the typed id shows";
        tap_on(*shown_rows(*popup)[0]->add_friend_button());
        ASSERT_TRUE(message_shown());
        frames(2);
        EXPECT_FALSE(popup->find_panel()->form()->text_write()->shown());
        EXPECT_TRUE(entry_drawn(*popup).empty()) << "nothing of the entry over the question";
        kolu_test::save_screenshot(phone_.app().screenshot(), in_shot);
        tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_OK));
        ASSERT_TRUE(frames_until([&] { return !message_popup() || !message_popup()->visible(); }));
        ASSERT_TRUE(pump([&] { return popup->find_panel()->form()->text_write()->shown(); }))
            << "back once nothing covers it";
        EXPECT_EQ("u3", popup->find_panel()->form()->text()) << "what was typed stays";
    }
};

class friend_add_design_size_test : public friend_add_test {
protected:
    friend_add_design_size_test() : friend_add_test(768, 1366) {}
};
class friend_add_small_phone_test : public friend_add_test {
protected:
    friend_add_small_phone_test() : friend_add_test(384, 683) {}
};

TEST_F(friend_add_design_size_test, an_id_the_game_issues_is_searched_whole_and_nobody_found_is_told) {
    expect_a_whole_id_is_searched_and_nobody_found_is_told("friend_add_not_found_768.png");
}

TEST_F(friend_add_small_phone_test, an_id_the_game_issues_is_searched_whole_and_nobody_found_is_told) {
    expect_a_whole_id_is_searched_and_nobody_found_is_told("friend_add_not_found_384.png");
}

TEST_F(friend_add_design_size_test, the_typed_id_keeps_out_of_the_question_over_the_search) {
    expect_the_typed_id_keeps_out_of_the_question("friend_add_question_768.png");
}

TEST_F(friend_add_small_phone_test, the_typed_id_keeps_out_of_the_question_over_the_search) {
    expect_the_typed_id_keeps_out_of_the_question("friend_add_question_384.png");
}

TEST_F(friend_add_test, the_id_typed_into_the_search_shows_in_its_field) {
    auto popup = open_online();
    ASSERT_TRUE(popup);
    kolu_test::expect_typing_shows(phone_.app(), *popup->find_panel()->form()->text_write(), "u2", "the id");
}

TEST_F(friend_add_test, a_search_shows_the_one_player_found_whose_row_visits_her_room) {
    auto popup = open_online();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->find_panel()->form()->text_write()->shown()) << "the entry shows once popped in";
    ASSERT_TRUE(pump([&] { return 2u == shown_rows(*popup).size(); })) << "the recommended players first";
    search(*popup, "u2");
    ASSERT_TRUE(pump([&] { return 1u == shown_rows(*popup).size(); }));
    ASSERT_EQ(1u, finds());
    EXPECT_EQ("u2", server_->received("find_user_req")[0].field("uid").value_or(""));
    const auto row = shown_rows(*popup)[0];
    EXPECT_EQ("u2", row->name_text()->text()) << "the row names the uid, not the name";
    EXPECT_EQ("0", row->stage_text()->text()) << "u2 has cleared no stage yet";
    EXPECT_FALSE(popup->list_panel()->not_found()->visible());
    tap_on(*row->home_button());
    ASSERT_TRUE(frames_until([&] { return popups().is_show(kinds::POPUP_PROFILE); }));
    const auto room = on_layer<ui::popups::profile::profile>(common_lib::layer::layer_enum::LAYER_POPUP_PROFILE);
    ASSERT_TRUE(room);
    EXPECT_EQ("u2", room->uid());
    // The typed id is drawn over every screen: it keeps out of her room
    // and comes back when the room is left.
    frames(2);
    EXPECT_FALSE(popup->find_panel()->form()->text_write()->shown()) << "no entry over the room";
    popups().hide(kinds::POPUP_PROFILE);
    ASSERT_TRUE(frames_until([&] {
        return !popups().is_show(kinds::POPUP_PROFILE) &&
               !on_layer<ui::popups::profile::profile>(common_lib::layer::layer_enum::LAYER_POPUP_PROFILE);
    }));
    frames(2);
    EXPECT_TRUE(popup->find_panel()->form()->text_write()->shown()) << "back with the search";
    EXPECT_EQ("u2", popup->find_panel()->form()->text()) << "what was typed stays";
}

TEST_F(friend_add_test, a_row_sends_the_friend_request_after_the_question_and_disables_its_button) {
    auto popup = open_online();
    ASSERT_TRUE(popup);
    search(*popup, "u3");
    ASSERT_TRUE(pump([&] { return 1u == shown_rows(*popup).size(); }));
    const auto row = shown_rows(*popup)[0];
    tap_on(*row->add_friend_button());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_FRIEND_REQUEST_SEND),
                                             {logic::util::util::set_reduce_str("u3")}),
              message_popup()->message()->text());
    tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_OK));
    ASSERT_TRUE(pump([&] { return !players_.find("u3")->requests.empty(); }));
    EXPECT_EQ("u1", players_.find("u3")->requests[0]);
    EXPECT_FALSE(row->add_friend_button()->enabled());
}

// Answers that are no player show the not-found panel and empty the list.
TEST_F(friend_add_test, an_id_nobody_has_or_a_broken_answer_shows_the_not_found_panel) {
    auto popup = open_online();
    ASSERT_TRUE(popup);
    search(*popup, "u2");
    ASSERT_TRUE(pump([&] { return 1u == shown_rows(*popup).size(); }));
    const struct {
        const char* what;
        const char* scripted;  // null: the stand-in's own answer
    } cases[] = {{"an id nobody has", nullptr},
                 {"ok with six elements", "0|ok|u9|3|10|nick"},
                 {"not ok", "0|fail|u9|3|10|nick|0"},
                 {"a level that is no number", "0|ok|u9|x|10|nick|0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.scripted) server_->queue_answer("find_user_req", kolu_test::game_server_answer::enciphered(c.scripted));
        const std::size_t before = finds();
        search(*popup, "nobody");
        ASSERT_TRUE(pump([&] { return popup->list_panel()->not_found()->visible(); }));
        EXPECT_EQ(before + 1, finds());
        EXPECT_TRUE(shown_rows(*popup).empty());
        EXPECT_TRUE(popup->list_panel()->not_found()->heroine());
        // A player found again hides the panel.
        search(*popup, "u2");
        ASSERT_TRUE(pump([&] { return 1u == shown_rows(*popup).size(); }));
        EXPECT_FALSE(popup->list_panel()->not_found()->visible());
    }
}

TEST_F(friend_add_test, the_players_own_id_a_friends_id_and_nothing_send_no_search) {
    auto popup = open_online();
    ASSERT_TRUE(popup);
    logic::friend_::friend_manager::getInstance().push_installed_user_data(
        logic::friend_::friend_data("u2", "", "", "nick_u2", "", "", "", false, true));
    const struct {
        const char* id;
        std::int32_t told;  // -1: nothing
    } cases[] = {{"u1", lang_enum::TXT_IS_ME}, {"u2", lang_enum::TXT_ALREADY_FRIEND}, {"", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        search(*popup, c.id);
        frames(30);
        if (c.told < 0) {
            EXPECT_FALSE(message_popup());
        } else {
            ASSERT_TRUE(message_shown());
            EXPECT_EQ(text(c.told), message_popup()->message()->text());
            tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_CONFIRM));
            frames(30);
        }
        popup->find_panel()->form()->reset();
    }
    EXPECT_EQ(0u, finds());
}

TEST_F(friend_add_test, an_entry_reading_the_prompt_counts_as_empty) {
    auto popup = open_online();
    ASSERT_TRUE(popup);
    popup->find_panel()->form()->text_write()->set_text(text(lang_enum::TXT_INPUT_ID));
    EXPECT_EQ("", popup->find_panel()->search_value());
    tap_on(*popup->find_panel()->search_button());
    frames(10);
    EXPECT_EQ(0u, finds());
}

TEST_F(friend_add_test, offline_a_search_sends_nothing_and_shows_nothing) {
    auto popup = open<friend_add>(kinds::POPUP_FRIEND_ADD);
    ASSERT_TRUE(popup);
    search(*popup, "u2");
    frames(30);
    EXPECT_EQ(0u, finds());
    EXPECT_TRUE(shown_rows(*popup).empty());
    EXPECT_FALSE(popup->list_panel()->not_found()->visible());
}

// Thirty players, the player and four friends among the first fifteen: the
// first ten others in held order.
TEST_F(friend_add_test, the_recommended_rows_skip_the_player_and_her_friends_and_stop_at_ten) {
    logic::user::user_data::getInstance().set_uid("p3");
    auto& friends = logic::friend_::friend_manager::getInstance();
    for (const char* uid : {"p1", "p5", "p8", "p12"})
        friends.push_installed_user_data(logic::friend_::friend_data(uid, "", "", uid, "", "", "", false, true));
    std::vector<std::string> all;
    for (int i = 0; i < 30; ++i) all.push_back("p" + std::to_string(i));
    hold_players(all);
    auto popup = open<friend_add>(kinds::POPUP_FRIEND_ADD);
    ASSERT_TRUE(popup);
    std::vector<std::string> listed;
    for (const auto& row : popup->list_panel()->rows()->item_vec())
        if (const auto* record = std::static_pointer_cast<item>(row)->record()) listed.push_back(record->uid());
    EXPECT_EQ((std::vector<std::string>{"p0", "p2", "p4", "p6", "p7", "p9", "p10", "p11", "p13", "p14"}), listed);
}

// The first opening asks for the all-players ranking and lists it when it
// comes; the next opening lists the held players without asking.
TEST_F(friend_add_test, the_all_players_ranking_is_asked_once_and_then_listed_at_once) {
    auto popup = open_online();
    ASSERT_TRUE(popup);
    EXPECT_EQ(1u, user_lists());
    ASSERT_TRUE(pump([&] { return 2u == shown_rows(*popup).size(); })) << "u2 and u3, not the player";
    popup->hide(false);
    frames(5);
    popup = open_from_request();
    ASSERT_TRUE(popup);
    EXPECT_EQ(2u, shown_rows(*popup).size());
    EXPECT_EQ(1u, user_lists());
}

TEST_F(friend_add_test, as_a_player_sees_it) {
    auto popup = open_online();
    ASSERT_TRUE(popup);
    search(*popup, "u2");
    ASSERT_TRUE(pump([&] { return 1u == shown_rows(*popup).size(); }));
    frames(30);
    kolu_test::save_screenshot(phone_.app().screenshot(), "friend_add.png");
}

}  // namespace
}  // namespace ui::popups::friend_add
