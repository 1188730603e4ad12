/*
 * Checks the list of help types already seen and the queue of help requests that wait behind an
 * open popup. The fixture plays the popup and the tutorial, while the real manager decides whether
 * a request shows, waits or is refused. Each accepted type is followed into the manager's list,
 * the encrypted local store and the requests the test server receives. Later tests replace the
 * list with the server's answer and send types seen offline through the sync batch. The manager is
 * a singleton, so its state is reached through the same instance everywhere.
 */
#include "logic/help/help_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/help/help_connect_manager.h"
#include "logic/help/help_entries.h"
#include "logic/help/save_data.h"
#include "logic/session_fixture.h"
#include "logic/user/user_data.h"
#include "logic/util/util_crypt.h"
#include "runtime/io/local_store.h"
#include "support/sent_changes.h"

namespace {

using kolu_test::game_server_answer;
using logic::help::help_enum;
using logic::help::help_manager;
using logic::help::help_request;
using logic::help::help_type;

// The order is kept, so a comparison checks the order of the list as well as its contents.
std::vector<std::uint32_t> numbers(const std::vector<help_type>& in_types) {
    std::vector<std::uint32_t> out;
    for (help_type type : in_types) out.push_back(logic::help::to_number(type));
    return out;
}

// Stands in for the popup and the tutorial with two flags and a record of what was shown. The
// functions handed to the manager read and write these members, so a test changes the manager's
// surroundings by setting a flag.
class help_manager_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        // The first function tells whether the popup is open and the second opens it. Opening sets
        // popup_open_, which makes the next accepted request wait instead of showing at once.
        helps().set_help_popup([this] { return popup_open_; },
                               [this](help_request in_request) {
                                   popup_open_ = true;
                                   shown_.push_back(std::move(in_request));
                               });
        helps().set_tutorial_check([this] { return tutorial_playing_; });
    }

    static help_manager& helps() { return help_manager::getInstance(); }

    // The help popup as the player dismisses it: the dismissed request's
    // callback runs, then the next waiting request shows in its place, or
    // the popup closes.
    void dismiss_popup() {
        // The callback runs while popup_open_ is still true, so a help requested from inside it
        // would wait and could be the next one popped. A request without a callback is passed
        // over.
        if (shown_.back().callback) shown_.back().callback();
        // When another request was waiting the flag stays true, because the popup only changes its
        // content. It turns false once the queue is empty.
        if (std::optional<help_request> next = helps().pop_ready_data()) {
            shown_.push_back(std::move(*next));
            return;
        }
        popup_open_ = false;
    }

    // The seen list as the store holds it on disk.
    rt::json_value stored_object() const {
        // A separate store object reads the record, so the result does not come from the manager's
        // memory. Field "e" holds the list as encrypted JSON. If the record does not load or the
        // text cannot be decrypted, a default value comes back, which matches no expected list.
        rt::local_store record(logic::help::save_data::DATA_NAME);
        if (!record.load()) return {};
        const auto text = logic::util::util_crypt::getInstance().decrypt(record.get("e").get<std::string>());
        return text ? rt::json_value::parse(*text) : rt::json_value();
    }

    // Requests arrive only as the loop runs, so a test pumps or steps the loop before it relies on
    // this count.
    std::size_t inserts() const { return server_->received("insert_help_state_req").size(); }

    bool popup_open_ = false;
    bool tutorial_playing_ = false;
    std::vector<help_request> shown_;
};

TEST_F(help_manager_test, a_help_shows_once_and_is_saved_and_sent_before_it_shows) {
    log_in();
    EXPECT_TRUE(helps().check_show_popup(help_enum::TYPE_MONSTER_SICKLE, false));
    ASSERT_EQ(1u, shown_.size());
    EXPECT_EQ(help_enum::TYPE_MONSTER_SICKLE, shown_[0].type);
    EXPECT_TRUE(shown_[0].is_remove_click_event);
    // Looked at before the loop is pumped, so the save does not depend on the server's answer. The
    // key is the position in the list and the value is the type: position 0 holds type 5.
    EXPECT_EQ(rt::json_value::parse(R"({"0": 5})"), stored_object());
    ASSERT_TRUE(pump([this] { return 1 == inserts(); }));
    const std::vector<std::pair<std::string, std::string>> fields{{"uid", "u1"}, {"state", "5"}, {"db_idx", "7"}};
    EXPECT_EQ(fields, server_->received("insert_help_state_req")[0].fields);

    dismiss_popup();
    // The popup is closed by now, so the refusal comes from the type having been seen and not from
    // an open popup.
    EXPECT_FALSE(helps().check_show_popup(help_enum::TYPE_MONSTER_SICKLE, false));
    // Forced, a seen help shows again; nothing more is saved or sent.
    EXPECT_TRUE(helps().check_show_popup(help_enum::TYPE_MONSTER_SICKLE, true, {}, false));
    EXPECT_EQ(2u, shown_.size());
    EXPECT_FALSE(shown_[1].is_remove_click_event);
    // Gives a second request time to arrive. Without this the count below could still be 1 simply
    // because the loop had not run.
    loop_.step_ms(100, 10);
    EXPECT_EQ(1u, inserts());
    EXPECT_EQ((std::vector<std::uint32_t>{5}), numbers(helps().data()));
}

TEST_F(help_manager_test, requests_wait_while_the_popup_is_open_and_show_in_turn) {
    std::vector<std::string> callbacks;
    ASSERT_TRUE(helps().check_show_popup(help_enum::TYPE_CANDY, false));
    // True means the request was accepted, not that it is on screen: candy holds the popup, so
    // this one and the next wait, and shown_ stays at one.
    EXPECT_TRUE(helps().check_show_popup(help_enum::TYPE_ITEM_FIREWORK, false, [&] { callbacks.push_back("7"); }));
    EXPECT_TRUE(helps().check_show_popup(help_enum::TYPE_MONSTER_SICKLE, false, [&] { callbacks.push_back("5"); }));
    // A forced request for a type already waiting joins the waiting one
    // (its callback runs too); an unforced one for a seen type is refused.
    EXPECT_TRUE(helps().check_show_popup(help_enum::TYPE_ITEM_FIREWORK, true, [&] { callbacks.push_back("7b"); }));
    // The firework help is still waiting here, so a type counts as seen from the moment its
    // request is accepted, not from when it shows.
    EXPECT_FALSE(helps().check_show_popup(help_enum::TYPE_ITEM_FIREWORK, false));
    ASSERT_EQ(1u, shown_.size());

    // The first dismissal ends candy, which has no callback, and brings up 7. The second runs "7"
    // and "7b" and brings up 5. The third, below, runs "5" and finds nothing waiting, so the popup
    // closes.
    dismiss_popup();
    dismiss_popup();
    EXPECT_EQ(help_enum::TYPE_ITEM_FIREWORK, shown_[1].type);
    EXPECT_EQ(help_enum::TYPE_MONSTER_SICKLE, shown_[2].type);
    EXPECT_TRUE(popup_open_);
    dismiss_popup();
    EXPECT_FALSE(popup_open_);
    EXPECT_EQ((std::vector<std::string>{"7", "7b", "5"}), callbacks);
    EXPECT_FALSE(helps().pop_ready_data());
    // The list follows the order of the requests. The forced repeat of 7 added no second entry.
    EXPECT_EQ((std::vector<std::uint32_t>{1, 7, 5}), numbers(helps().data()));
}

TEST_F(help_manager_test, no_help_shows_during_a_tutorial_for_type_none_or_without_a_popup) {
    tutorial_playing_ = true;
    // Even a forced request is refused during a tutorial. The type is not recorded either, so the
    // help can still show later.
    EXPECT_FALSE(helps().check_show_popup(help_enum::TYPE_CANDY, true));
    EXPECT_FALSE(helps().is_exist(help_enum::TYPE_CANDY));
    tutorial_playing_ = false;

    EXPECT_FALSE(helps().check_show_popup(help_enum::TYPE_NONE, true));
    EXPECT_FALSE(helps().is_exist(help_enum::TYPE_NONE));
    // Recorded directly, 0 counts like any other type.
    EXPECT_TRUE(helps().push_data(help_enum::TYPE_NONE, true, true));
    EXPECT_TRUE(helps().is_exist(help_enum::TYPE_NONE));

    // Empty functions take the popup away, and a request is then refused because nothing can show
    // it.
    helps().set_help_popup({}, {});
    EXPECT_FALSE(helps().check_show_popup(help_enum::TYPE_CANDY, false));
    EXPECT_TRUE(shown_.empty());
}

TEST_F(help_manager_test, offline_a_type_is_saved_but_not_sent) {
    EXPECT_TRUE(helps().push_data(help_enum::TYPE_STORY_INTRO, true, true));
    EXPECT_FALSE(helps().push_data(help_enum::TYPE_STORY_INTRO, true, true));
    // With the second argument false the type joins the list but is not written, so the store
    // below still holds only 25. The repeated push before it returns false because the type is
    // already in the list.
    EXPECT_TRUE(helps().push_data(help_enum::TYPE_CANDY, false, true));
    loop_.step_ms(100, 10);
    EXPECT_TRUE(server_->received().empty());
    EXPECT_EQ(rt::json_value::parse(R"({"0": 25})"), stored_object());
}

TEST_F(help_manager_test, the_store_comes_back_in_list_order) {
    // Pushed without saving, so the store gets its content from the explicit save() that follows.
    for (std::uint32_t type : {25u, 1u, 47u}) helps().push_data(help_type{type}, false, false);
    ASSERT_TRUE(logic::help::save_data::getInstance().save());
    EXPECT_EQ(rt::json_value::parse(R"({"0": 25, "1": 1, "2": 47})"), stored_object());

    // Positions are numbers, so "10" follows "2"; what is no help type is left out.
    rt::local_store record(logic::help::save_data::DATA_NAME);
    // Sorted by position, 0, 1, 2 and 10 give 25, 1, 47 and 3. The others drop out: "x" is no
    // position, -4 is negative, and "6" is a text instead of a number.
    record.set("e", logic::util::util_crypt::getInstance().encrypt(
                        R"({"10": 3, "2": 47, "0": 25, "1": 1, "x": 9, "3": -4, "4": "6"})"));
    ASSERT_TRUE(record.flush());
    helps().reset();
    // reset() writes an empty list to the store, so the prepared record is written once more
    // before load() reads it.
    ASSERT_TRUE(record.flush());
    EXPECT_TRUE(logic::help::save_data::getInstance().load());
    EXPECT_EQ((std::vector<std::uint32_t>{25, 1, 47, 3}), numbers(helps().data()));
}

TEST_F(help_manager_test, reset_forgets_everything_locally_and_sends_nothing) {
    log_in();
    // Pushed without sending, so the two inserts awaited below belong to the bridge and thunder
    // requests.
    helps().push_data(help_enum::TYPE_CANDY, false, false);
    ASSERT_TRUE(helps().check_show_popup(help_enum::TYPE_ITEM_BRIDGE, false));
    // The bridge help holds the popup, so this request waits and gives reset() a queue entry to
    // drop.
    ASSERT_TRUE(helps().check_show_popup(help_enum::TYPE_ITEM_THUNDER, false));
    ASSERT_TRUE(pump([this] { return 2 == inserts(); }));
    // Counts every kind of request, so anything reset() sent would show up, not just another
    // insert.
    const std::size_t sent = server_->received().size();

    helps().reset();
    EXPECT_TRUE(helps().data().empty());
    EXPECT_FALSE(helps().pop_ready_data());
    EXPECT_EQ(rt::json_value::object(), stored_object());
    loop_.step_ms(100, 10);
    EXPECT_EQ(sent, server_->received().size());
}

TEST_F(help_manager_test, the_servers_list_replaces_the_seen_list_but_keeps_waiting_requests) {
    log_in();
    bool continued = false;
    // Candy (1) opens the popup and the mission help (13) waits behind it with its callback.
    ASSERT_TRUE(helps().check_show_popup(help_enum::TYPE_CANDY, false));
    ASSERT_TRUE(helps().check_show_popup(help_enum::TYPE_MISSION_SCORE, false, [&] { continued = true; }));

    // A type that is no number refuses the list whole; a repeat is one type,
    // and a type the game does not have is left out.
    EXPECT_FALSE(helps().load_by_server({"0", "25", "1", "x"}));
    EXPECT_EQ((std::vector<std::uint32_t>{1, 13}), numbers(helps().data()));
    // The first 0 is the answer's header and the later one is a type. Of 25, 25, 1, 0, 84, 100 and
    // 2147483647 the list keeps 25, 1 and 0. Type 13 goes too, since the answer does not name it.
    server_->queue_answer("get_helps_req", game_server_answer::enciphered("0|25|25|1|0|84|100|2147483647"));
    logic::help::help_connect_manager::getInstance().send_get_helps();
    ASSERT_TRUE(pump([] { return help_manager::getInstance().is_exist(help_type{25}); }));
    EXPECT_EQ((std::vector<std::uint32_t>{25, 1, 0}), numbers(helps().data()));
    EXPECT_EQ(rt::json_value::parse(R"({"0": 25, "1": 1, "2": 0})"), stored_object());
    const std::vector<std::pair<std::string, std::string>> fields{{"uid", "u1"}, {"db_idx", "7"}};
    EXPECT_EQ(fields, server_->received("get_helps_req")[0].fields);

    // The stage start waiting behind the open popup still goes on.
    dismiss_popup();
    // This ends the mission help, whose request outlived the replacement even though its type is
    // no longer in the seen list.
    dismiss_popup();
    EXPECT_TRUE(continued);

    // An answer of the header alone empties the list.
    EXPECT_TRUE(helps().load_by_server({"0"}));
    EXPECT_TRUE(helps().data().empty());
    EXPECT_EQ(rt::json_value::object(), stored_object());
}

class help_batches_test : public help_manager_test {
protected:
    void SetUp() override {
        help_manager_test::SetUp();
        // The help requests take their places in the batches as the program gives them.
        logic::help::help_entries::install();
    }
    logic::game::game_connect_manager& batches() { return logic::game::game_connect_manager::getInstance(); }
};

// The types seen without the server go up as the device's change, and the
// server's list (with 47, seen on another device) is read back.
TEST_F(help_batches_test, the_types_seen_offline_go_up_as_a_change_and_the_servers_list_is_read_back) {
    // Started before the pushes, so that the types seen from here on count as the device's change.
    // They are collected even though the pushes ask for neither saving nor sending.
    logic::game::offline_changes::start_offline();
    for (std::uint32_t type : {25u, 0u, 1u}) helps().push_data(help_type{type}, false, false);
    log_in();
    logic::game::offline_changes::take_change("u1");
    logic::user::user_data::getInstance().set_login_count(1);
    server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|1"));
    // This answer is held back until release_held(), which lets the test look at the batch while
    // the change is still unanswered.
    server_->queue_answer("sync_changes_req", game_server_answer::held("0|ok"));
    server_->queue_answer("get_helps_req", game_server_answer::enciphered("0|1|25|47"));

    ASSERT_TRUE(batches().send_sync_req());
    ASSERT_TRUE(pump([this] { return !server_->received("sync_changes_req").empty(); }));
    EXPECT_FALSE(batches().is_received_sync_ans_packet()) << "the change is answered first";
    server_->release_held();
    ASSERT_TRUE(pump([this] { return batches().is_received_sync_ans_packet(); }));

    const std::vector<kolu_test::sent_change> sent = kolu_test::sent_changes(*server_);
    ASSERT_EQ(1u, sent.size());
    // Type 0 is no help of the server's.
    EXPECT_EQ(rt::json_value::parse(R"({"1": [1.0], "25": [1.0]})"), sent[0].changes["help"]);
    // The server's answer alone makes up the list: the local type 0 is gone, 47 has come in, and
    // the order is the server's instead of the pushed 25, 0, 1.
    EXPECT_EQ((std::vector<std::uint32_t>{1, 25, 47}), numbers(helps().data()));
    EXPECT_EQ(0u, inserts()) << "nothing else goes up";
}

TEST_F(help_batches_test, the_players_data_batch_fetches_the_list) {
    log_in();
    // Type 47 was not pushed on the device, so finding it in the list proves that the batch asked
    // for the list and read the answer.
    server_->queue_answer("get_helps_req", game_server_answer::enciphered("0|47"));
    batches().send_basic_info_req();
    ASSERT_TRUE(pump([] { return help_manager::getInstance().is_exist(help_type{47}); }));
    EXPECT_EQ((std::vector<std::uint32_t>{47}), numbers(helps().data()));
}

}  // namespace
