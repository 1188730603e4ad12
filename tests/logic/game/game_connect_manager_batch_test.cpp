#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "logic/game/family_stand_in.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/network/http_connect.h"
#include "logic/ticket_shop/ticket_shop_entries.h"
#include "logic/user/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/user_entries.h"
#include "logic/lang/lang_format.h"
#include "logic/util/number_text.h"
#include "logic/util/text_lookup.h"
#include "logic/util/util_crypt.h"
#include "logic/session_fixture.h"
#include "runtime/io/local_store.h"
#include "support/sent_changes.h"

namespace {

using kolu_test::family_stand_in;
using kolu_test::game_server_answer;
using logic::Session;
using logic::game::batch_family;
using logic::game::game_connect_manager;
using logic::user::user_data;

// Shared ground for the tests of both batches: loaded stores, installed record entries, and one
// counter for each closing event. Tests reach the process-wide manager and user through the two
// short accessors.
class login_batches_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
        // The money and tickets take part in the sync as in the program.
        logic::user::user_entries::install();
        logic::ticket_shop::ticket_shop_entries::install();
        // The handles are members because a subscription ends with its handle; held in locals,
        // they would be gone before the test body runs.
        sync_sub_ = batches().listen(game_connect_manager::EVENT_RECEIVED_SYNC_ANS_PACKET,
                                     [this](const rt::payload&) { ++sync_closed_; });
        basic_sub_ = batches().listen(game_connect_manager::EVENT_RECEIVED_BASIC_INFO_PACKET,
                                      [this](const rt::payload&) { ++basic_closed_; });
    }

    game_connect_manager& batches() { return game_connect_manager::getInstance(); }

    static user_data& user() { return user_data::getInstance(); }

    // Play without the server as a start-up without the server frames it:
    // the baseline fixed first.
    static void played_offline(const std::function<void()>& in_play) {
        // The session is reset before the baseline is fixed, so the play counts as done without a
        // login. Only what changes after the baseline is a change: gold raised by 480 inside
        // in_play later goes up as 480, whatever the total was.
        Session::getInstance().reset();
        logic::game::offline_changes::start_offline();
        in_play();
    }

    // A new account takes two requests: the ordinary login is answered with notexist, which leads
    // to the first-time login, and that one is accepted. Both answers must be queued before
    // initialize() starts the exchange.
    void log_in_first_time() {
        server_->queue_answer("login_req", game_server_answer::enciphered("0|fail|notexist"));
        server_->queue_answer("login_first_time_req", game_server_answer::enciphered("0|ok|3||"));
        user().set_uid("new");
        Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return Session::getInstance().did_login(); }));
    }

    // Works on a copy of the packet names with the login requests taken out, so the expected lists
    // hold only what a batch sent, still in sending order.
    std::vector<std::string> packets_after_login() const {
        std::vector<std::string> names = packets();
        std::erase_if(names, [](const std::string& in_name) {
            return in_name == "login_req" || in_name == "login_first_time_req";
        });
        return names;
    }

    // Counted rather than flagged, so that a batch closing twice would show as 2.
    int sync_closed_ = 0;
    int basic_closed_ = 0;
    rt::subscription sync_sub_;
    rt::subscription basic_sub_;
};

// False from a send means there is nothing to wait for, so a caller must not wait for the closing
// event in that case. The loop is stepped for 100 ms to catch an event or a request that would
// come late.
TEST_F(login_batches_test, offline_both_batches_are_complete_at_once_without_an_event) {
    EXPECT_FALSE(batches().send_sync_req());
    EXPECT_FALSE(batches().send_basic_info_req());
    EXPECT_TRUE(batches().is_received_sync_ans_packet());
    EXPECT_TRUE(batches().is_received_basic_info_packet());
    loop_.step_ms(100);
    EXPECT_EQ(sync_closed_ + basic_closed_, 0);
    EXPECT_EQ(server_->received_count(), 0u);
}

// One row of the sync decision: what the device and the server hold before the sync, and what the
// sync must then do.
struct decision_case {
    const char* name;
    bool first_login;
    // The device's own count, set after the login and just before the sync.
    int local_count;
    const char* login_count_answer;  // nullptr: not asked
    bool played_offline;
    // What the first send_sync_req returns. It also tells whether one closing event is expected or
    // none.
    bool returns;
    bool sends;
    // The count the device holds afterwards. In the rows where the server is asked it is the
    // server's figure, even when the device was ahead.
    int count_after;
};

// Runs the same body once for each row, on the fixture of the batches.
class sync_decision_test : public login_batches_test, public ::testing::WithParamInterface<decision_case> {};

// The count is kept as the server counts, but what goes up is what the
// device did without the server, whichever count is ahead: a device that
// started once offline while another device logged in twice still sends
// its play, as a change the server lays onto its record; then the money is
// read back as the server now holds it.
TEST_P(sync_decision_test, sends_what_the_device_played_offline_whichever_count_is_ahead) {
    const decision_case& c = GetParam();
    // The play comes before the login, since played_offline resets the session.
    if (c.played_offline) played_offline([] { user().set_gold(user().gold() + 480); });
    if (c.first_login) {
        log_in_first_time();
    } else {
        log_in();
    }
    // Turns the difference from the baseline into a kept change under the account now logged in.
    // In the rows without play there is no difference, and the test expects no sync_changes_req
    // for them.
    logic::game::offline_changes::take_change(user().uid());
    // Set after the login so that the row's figure is the one in place when the sync starts.
    user().set_login_count(c.local_count);
    if (c.login_count_answer)
        server_->queue_answer("login_count_get_req", game_server_answer::enciphered(c.login_count_answer));
    // These two are standing answers, not queued ones, so they may go unused in the rows that send
    // nothing.
    server_->set_answer("sync_changes_req", game_server_answer::enciphered("0|ok"));
    server_->set_answer("get_my_info_req", game_server_answer::enciphered("0|1480|0|0|0|undefined"));

    EXPECT_EQ(batches().send_sync_req(), c.returns);
    // A second call returns false whether the first one opened the batch or found nothing to do,
    // and the packet list below shows that it sends nothing again.
    EXPECT_FALSE(batches().send_sync_req());
    if (c.returns) {
        ASSERT_TRUE(pump([&] { return batches().is_received_sync_ans_packet(); }));
    }

    EXPECT_TRUE(batches().is_received_sync_ans_packet());
    // A sync that returned false is complete without an event, so listeners are told only about a
    // sync that was really waited for.
    EXPECT_EQ(sync_closed_, c.returns ? 1 : 0);
    EXPECT_EQ(user().login_count(), c.count_after);
    const std::vector<std::string> sent = packets_after_login();
    // The order matters: the count is read first, then the change goes up, and only then is the
    // money read back, so that the figure read already includes the change.
    std::vector<std::string> expected;
    if (c.login_count_answer) expected.push_back("login_count_get_req");
    if (c.sends) {
        expected.push_back("sync_changes_req");
        expected.push_back("get_my_info_req");
    }
    EXPECT_EQ(sent, expected);
    if (c.sends) {
        const std::vector<kolu_test::sent_change> changes = kolu_test::sent_changes(*server_);
        ASSERT_EQ(1u, changes.size());
        // The change carries the difference of 480. The server's answer of 1480 then replaces the
        // device's gold, which is why the two checks look at different numbers.
        EXPECT_EQ(480, changes[0].changes["user"]["0"][0]) << "what was earned, never the device's figure";
        EXPECT_EQ(1480, user().gold()) << "the server's figure, read back";
    }
    // A change is dropped once the server has answered ok, and the rows without play never kept
    // one.
    EXPECT_TRUE(logic::game::offline_changes::all_kept().empty());
}

// In "a_server_ahead_after_play" the device holds 4 and the server 5: the 480 still goes up and
// the count becomes 5. A first login asks for no count. With play it sends the change and the
// count goes from 3 to 1; without play the send returns false and the count stays 0.
INSTANTIATE_TEST_SUITE_P(
    cases, sync_decision_test,
    ::testing::Values(decision_case{"equal_counts_without_play", false, 5, "0|5", false, true, false, 5},
                      decision_case{"a_server_ahead_without_play", false, 4, "0|5", false, true, false, 5},
                      decision_case{"equal_counts_after_play", false, 5, "0|5", true, true, true, 5},
                      decision_case{"a_device_ahead_after_play", false, 6, "0|5", true, true, true, 5},
                      decision_case{"a_server_ahead_after_play", false, 4, "0|5", true, true, true, 5},
                      decision_case{"a_first_login_after_offline_play", true, 3, nullptr, true, true, true, 1},
                      decision_case{"a_first_login_without_play", true, 0, nullptr, false, false, false, 0}),
    [](const auto& in_info) { return std::string(in_info.param.name); });

// A count that cannot be read decides nothing: nothing goes up, the device
// keeps its count and its record, the player is told, and the sync waits;
// the count is asked again once the player has read the message.
TEST_F(login_batches_test, an_unreadable_login_count_decides_nothing_and_is_asked_again) {
    server_->set_answer("sync_changes_req", game_server_answer::enciphered("0|ok"));
    // The answers fail in different ways: the count is absent, is no number, is one more than a
    // signed 32-bit integer can hold (2147483648), or is below zero. Each must be treated as
    // unread, not as some count.
    for (const char* unreadable : {"0", "0|", "0|x1y", "0|2147483648", "0|-1", ""}) {
        SCOPED_TRACE(std::string("answered \"") + unreadable + "\"");
        // The rounds share one server and one device, so the session, the popups and the event
        // counter start anew in each.
        Session::getInstance().reset();
        popups_.clear();
        sync_closed_ = 0;
        played_offline([] { user().set_gold(user().gold() + 480); });
        // Read after the play, so it includes this round's 480; the unread count must leave
        // exactly this figure in place.
        const double gold = user().gold();
        // The server keeps the requests of earlier rounds, so the checks below compare against the
        // numbers at this point.
        const std::size_t before = server_->received_count();
        const std::size_t changes_before = server_->received("sync_changes_req").size();
        log_in();
        logic::game::offline_changes::take_change("u1");
        // The previous round closed the sync. Without a reset it would count as received and
        // send_sync_req would have nothing to do.
        batches().reset();
        user().set_login_count(6);
        server_->queue_answer("login_count_get_req", game_server_answer::enciphered(unreadable));
        // Not used until the retry, when the change has gone up and the money is read back. It
        // repeats the device's own figure, so the next round starts from the same gold.
        server_->queue_answer("get_my_info_req", game_server_answer::enciphered("0|" + logic::util::number_text(gold) + "|0|0|0|undefined"));
        ASSERT_TRUE(batches().send_sync_req());
        ASSERT_TRUE(pump([&] { return !popups_.empty(); }));
        // The text is compared with its placeholders still in it.
        EXPECT_EQ("TXT_NETWORK_UNSTABLE {0} {1}", popups_[0].text);
        EXPECT_FALSE(batches().is_received_sync_ans_packet()) << "the sync waits";
        EXPECT_EQ(0, sync_closed_);
        EXPECT_EQ(6, user().login_count());
        EXPECT_EQ(gold, user().gold());
        EXPECT_EQ(1u, logic::game::offline_changes::kept_for("u1").size()) << "the change stays kept";
        // One login request and one count request. A sync_changes_req sent on a guess would make
        // it three.
        EXPECT_EQ(before + 2, server_->received_count()) << "the login and the count only";

        // Told, the player lets it ask again; a count it can read decides.
        server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|5"));
        // Confirming the popup is what asks for the count again; the test makes no second call to
        // send_sync_req.
        popups_[0].on_confirm();
        ASSERT_TRUE(pump([&] { return batches().is_received_sync_ans_packet(); }));
        EXPECT_EQ(1, sync_closed_);
        EXPECT_EQ(5, user().login_count());
        const std::vector<kolu_test::sent_change> changes = kolu_test::sent_changes(*server_);
        // One more change than before the round, sent by the retry. It still carries the 480 kept
        // while the count could not be read.
        ASSERT_EQ(changes_before + 1, changes.size());
        EXPECT_EQ(480, changes.back().changes["user"]["0"][0]);
    }
}

// Stand-in families that read back under their packet, each telling the
// sync it took the answer unless the test refuses it.
class sync_families_test : public login_batches_test {
protected:
    struct stand_in_family {
        logic::game::record_family family;
        std::string read;  // "": none
    };
    void SetUp() override {
        login_batches_test::SetUp();
        using logic::game::offline_changes;
        // The loop covers every family in the list, so the order in which the sync reads them back
        // is not decided by which ones a test uses.
        for (const stand_in_family& each : families_) {
            offline_changes::family entry;
            if (!each.read.empty())
                entry.read = [this, packet = each.read, family = each.family](offline_changes::done_fn in_done) {
                    logic::network::http_connect::getInstance().send(
                        packet, rt::http_form(),
                        [this, family, done = std::move(in_done)](const std::vector<std::string>&) {
                            // took() tells the sync that the answer was accepted. A refused family
                            // leaves it out, which is how the sync knows to ask again.
                            if (!refused_.count(family)) offline_changes::took(family);
                            // Called for a refused answer as well, because done only says that the
                            // request is over. Without it the sync would go on waiting instead of
                            // trying again.
                            done();
                        },
                        true);
                };
            // The packet and the family are captured by value, since the read runs long after this
            // loop has ended.
            offline_changes::set_family(each.family, std::move(entry));
        }
    }
    // A kept change of the account naming one row of each family given.
    static rt::local_store::value change_of(const std::vector<logic::game::record_family>& in_families) {
        // For stage and user the result is an object with those two names, each holding {"0":
        // [1]}: row 0 with a single number.
        rt::local_store::value change = rt::local_store::value::object();
        for (const logic::game::record_family family : in_families)
            change[logic::game::offline_changes::name_of(family)] = rt::local_store::value::object({{"0", {1}}});
        return change;
    }
    // Writes the whole kept list in one go, replacing what was there, and the given order is the
    // order of age. A failed assertion leaves only this helper, not the test that called it.
    static void keep(const std::vector<std::tuple<std::string, std::string, rt::local_store::value>>& in_kept) {
        rt::local_store::value list = rt::local_store::value::array();
        for (const auto& [uid, key, change] : in_kept) list.push_back({{"uid", uid}, {"key", key}, {"change", change}});
        ASSERT_TRUE(logic::game::save_data::getInstance().set_offline_changes(std::move(list)));
    }

    // The order of this list is the order in which the read-back is expected, so a test can build
    // its packet list by walking it.
    const std::vector<stand_in_family> families_{
        {logic::game::record_family::user, "get_my_info_req"},
        {logic::game::record_family::ticket, "ticket_get_req"},
        {logic::game::record_family::item, "get_item_req"},
        {logic::game::record_family::card, "get_card_have_req"},
        {logic::game::record_family::card_equip, ""},
        {logic::game::record_family::dress, "get_dressroom_have_req"},
        {logic::game::record_family::help, "get_helps_req"},
        {logic::game::record_family::stage, "get_stage_brief_info_req"},
        {logic::game::record_family::world, "world_get_req"},
        {logic::game::record_family::heart, "update_heart_req"},
        {logic::game::record_family::survival_lv, "survival_get_level_req"},
        {logic::game::record_family::message, "get_message_req"},
        {logic::game::record_family::achievement, "achievement_get_req"},
        {logic::game::record_family::achievement_daily, "achievement_daily_get_req"}};
    // Looked up when an answer arrives, so a test may fill it after the set-up has registered the
    // reads.
    std::set<logic::game::record_family> refused_;
};

// The account's kept changes go one by one, oldest first, each with its own
// key, each staying kept until its answer; another account's change waits
// for that account. Then every family they touched is read back, in the
// families' order, and the batch closes.
TEST_F(sync_families_test, the_sync_sends_each_kept_change_in_order_then_reads_back_what_they_touched) {
    using logic::game::offline_changes;
    using logic::game::record_family;
    // Naming all the families makes the read-back as long as it can be.
    std::vector<record_family> all;
    for (const stand_in_family& each : families_) all.push_back(each.family);
    // Three owners: the account that logs in, another account, and none. The change without an
    // owner is sent by the account that logs in, while u2's stays behind although it is older.
    keep({{"u1", "first", change_of({record_family::stage, record_family::user})},
          {"u2", "another's", change_of({record_family::item})},
          {"", "no account's", change_of(all)}});
    std::vector<rt::payload> parts;
    auto part_sub = catch_bus(logic::game::game_enum::EVENT_DATA_TRANSFER_RECEIVED_PART, parts);
    log_in();
    user().set_login_count(1);
    server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|3"));
    server_->queue_answer("sync_changes_req", game_server_answer::enciphered("0|ok"));
    // Holding the second answer stops the sync between sending a change and dropping it, so the
    // kept list can be looked at in that state.
    server_->queue_answer("sync_changes_req", game_server_answer::held("0|ok"));

    ASSERT_TRUE(batches().send_sync_req());
    ASSERT_TRUE(pump([&] { return 2u == server_->received("sync_changes_req").size(); }));
    // Until its answer is in, the second change stays kept: a kill now
    // sends it again at the next login.
    EXPECT_FALSE(batches().is_received_sync_ans_packet());
    // The first change is gone because its answer came. The one being sent is still listed, behind
    // u2's, which has been passed over.
    ASSERT_EQ(2u, offline_changes::all_kept().size());
    EXPECT_EQ("another's", offline_changes::all_kept()[0].key);
    EXPECT_EQ("no account's", offline_changes::all_kept()[1].key);
    server_->release_held();
    ASSERT_TRUE(pump([&] { return batches().is_received_sync_ans_packet(); }));

    const std::vector<kolu_test::sent_change> sent = kolu_test::sent_changes(*server_);
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ("first", sent[0].key);
    EXPECT_EQ("no account's", sent[1].key);
    // Both requests name the logged-in account, also the one whose change was kept without an
    // owner.
    for (const auto& request : server_->received("sync_changes_req")) {
        EXPECT_EQ("u1", request.field("uid").value_or(""));
        EXPECT_EQ("7", request.field("db_idx").value_or(""));
    }
    // Thirteen of the fourteen families have a read, card_equip being the one without. Stage and
    // user are touched by both changes and are still read once each.
    std::vector<std::string> expected{"login_count_get_req", "sync_changes_req", "sync_changes_req"};
    for (const stand_in_family& each : families_)
        if (!each.read.empty()) expected.push_back(each.read);
    EXPECT_EQ(packets_after_login(), expected);
    EXPECT_EQ(3u, parts.size()) << "each change answered, and the read-back";
    EXPECT_EQ(sync_closed_, 1);
    ASSERT_EQ(1u, offline_changes::all_kept().size());
    EXPECT_EQ("u2", offline_changes::all_kept()[0].uid) << "kept for its own account";
}

// A change whose answer is lost goes again with its key; one the server
// refuses is sent again, and after a few refusals it (and those after it)
// waits for a later login: the player is told once, and the login goes on.
TEST_F(sync_families_test, a_lost_answer_sends_the_same_key_again_and_a_change_refused_for_good_waits) {
    using logic::game::offline_changes;
    using logic::game::record_family;
    // Three changes with one family each, so the packets read back at the end show which of them
    // went up.
    keep({{"u1", "k1", change_of({record_family::user})}, {"u1", "k2", change_of({record_family::ticket})},
          {"u1", "k3", change_of({record_family::item})}});
    log_in();
    user().set_login_count(1);
    server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|1"));
    // The answers are used in turn: k1's first answer is lost, its second is ok, and from then on
    // the standing answer refuses everything.
    server_->queue_answer("sync_changes_req", game_server_answer::cut_off());
    server_->queue_answer("sync_changes_req", game_server_answer::enciphered("0|ok"));
    server_->set_answer("sync_changes_req", game_server_answer::enciphered("0|fail"));
    // The network error caused by the lost answer gets handlers that do nothing here; the single
    // popup checked below is the sync's own.
    logic::network::http_connect::getInstance().set_network_error_popup([](auto) {}, [] {});
    ASSERT_TRUE(batches().send_sync_req());
    // The queue sends a request again a second after its answer was lost.
    ASSERT_TRUE(pump([&] {
        // Each poll moves the loop on by a millisecond, so the second before the resend can pass
        // while pumping.
        loop_.step_ms(1);
        return batches().is_received_sync_ans_packet();
    }));

    const std::vector<kolu_test::sent_change> sent = kolu_test::sent_changes(*server_);
    std::vector<std::string> keys;
    for (const auto& each : sent) keys.push_back(each.key);
    // The same key twice lets the server recognise a repeat of k1. After that k2 is tried
    // SYNC_TRIES times and k3 never goes out, since a later change must not overtake an earlier
    // one.
    std::vector<std::string> expected{"k1", "k1"};
    for (std::size_t tries = 0; tries < game_connect_manager::SYNC_TRIES; ++tries) expected.push_back("k2");
    EXPECT_EQ(expected, keys) << "k1 again after its lost answer; k3 waits behind k2";
    std::vector<std::string> kept;
    for (const auto& each : offline_changes::all_kept()) kept.push_back(each.key);
    EXPECT_EQ((std::vector<std::string>{"k2", "k3"}), kept);
    ASSERT_EQ(1u, popups_.size()) << "told once";
    EXPECT_EQ(logic::util::text_lookup::get("TXT_SYNC_HELD_BACK"), popups_[0].text);
    // Picks the reads out by their names. The login count request also matches "_get" and is
    // excluded. Only k1 was accepted, so the user family alone is read back, not the ticket or
    // item family.
    EXPECT_EQ((std::vector<std::string>{"get_my_info_req"}), [&] {
        std::vector<std::string> reads;
        for (const std::string& name : packets_after_login())
            if (name.find("_get") != std::string::npos || name.find("get_") != std::string::npos)
                if (name != "login_count_get_req") reads.push_back(name);
        return reads;
    }()) << "what went up is read back";
}

// A read-back the device refuses is asked again; one refused every time
// keeps the device's record (the server holds the change all the same), the
// player is told once and the login goes on.
TEST_F(sync_families_test, a_read_back_refused_again_and_again_is_held_back_and_the_login_goes_on) {
    using logic::game::record_family;
    keep({{"u1", "k1", change_of({record_family::user, record_family::item})}});
    // Set after the set-up but before the sync, early enough for the item answer to be refused
    // every time.
    refused_ = {record_family::item};
    log_in();
    user().set_login_count(1);
    server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|1"));
    server_->set_answer("sync_changes_req", game_server_answer::enciphered("0|ok"));
    ASSERT_TRUE(batches().send_sync_req());
    ASSERT_TRUE(pump([&] { return batches().is_received_sync_ans_packet(); }));
    // A retry asks only for the families still open: the user's read is taken at the first answer
    // and not repeated, while the item read goes out SYNC_TRIES times.
    EXPECT_EQ(1u, server_->received("get_my_info_req").size()) << "taken at once";
    EXPECT_EQ(game_connect_manager::SYNC_TRIES, server_->received("get_item_req").size());
    ASSERT_EQ(1u, popups_.size());
    EXPECT_EQ(logic::util::text_lookup::get("TXT_SYNC_HELD_BACK"), popups_[0].text);
    // Refusing a read-back does not bring the change back. It was dropped when the server accepted
    // it, and sending it again would be wrong.
    EXPECT_TRUE(logic::game::offline_changes::all_kept().empty()) << "the change itself went up";
}

// What the change could not pay for (another device spent the same money)
// is told in one line, by what it is.
TEST_F(sync_families_test, a_shortfall_the_server_names_is_told_in_one_line) {
    using logic::game::record_family;
    keep({{"u1", "k1", change_of({record_family::user})}});
    log_in();
    user().set_login_count(1);
    server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|1"));
    // After ok the shortfalls follow in groups of four, ending with the missing amount:
    // user|0|0|60 is told as 60 gold and user|0|1|5 as 5 rubies. The remaining "nothing|0" is no
    // whole group and adds nothing to the message.
    server_->set_answer("sync_changes_req", game_server_answer::enciphered("0|ok|user|0|0|60|user|0|1|5|nothing|0"));
    ASSERT_TRUE(batches().send_sync_req());
    ASSERT_TRUE(pump([&] { return batches().is_received_sync_ans_packet(); }));
    ASSERT_EQ(1u, popups_.size());
    using logic::util::text_lookup;
    // Both amounts are joined with a comma into one placeholder, so the player gets one popup and
    // not one for each shortfall.
    EXPECT_EQ(logic::lang::lang_format::fill(text_lookup::get("TXT_SYNC_SHORTFALL"),
                                             {text_lookup::get("TXT_GOLD") + " 60, " + text_lookup::get("TXT_RUBY") + " 5"}),
              popups_[0].text);
}

TEST_F(login_batches_test, basic_info_closes_after_its_counted_answers_in_its_fixed_order) {
    // Hearts take a ticket, so the batch stays open until their answer is in. Friends and the
    // share image take none and cannot hold the batch open.
    family_stand_in hearts("update_heart_req", family_stand_in::counted::basic);
    family_stand_in friends("friend_get_req", family_stand_in::counted::no);
    family_stand_in share("share_img_path_get_req", family_stand_in::counted::no);
    // Each sender goes out at its family's fixed place in the batch, between the requests that the
    // tests do not replace.
    game_connect_manager::set_batch_sender(batch_family::basic_heart, [&] { hearts.send_batch_request(); });
    game_connect_manager::set_batch_sender(batch_family::basic_friends, [&] { friends.send_batch_request(); });
    game_connect_manager::set_batch_sender(batch_family::basic_share_img, [&] { share.send_batch_request(); });
    log_in();
    bool closed_before_purchase_answer = false;
    // Held, so the batch has a counted answer outstanding for as long as the test wants.
    server_->set_answer("purchase_did_before_req", game_server_answer::held("0"));

    ASSERT_TRUE(batches().send_basic_info_req());
    // The open batch refuses a second start; the list of eight packets below would otherwise be
    // longer.
    EXPECT_FALSE(batches().send_basic_info_req());
    ASSERT_TRUE(pump([&] { return !server_->received("purchase_did_before_req").empty(); }));
    // Noted while the purchase answer is still held. A batch that closed here would have done so
    // with a counted answer missing.
    closed_before_purchase_answer = basic_closed_ > 0;
    server_->release_held();
    ASSERT_TRUE(pump([&] { return batches().is_received_basic_info_packet(); }));

    EXPECT_FALSE(closed_before_purchase_answer);
    EXPECT_EQ(basic_closed_, 1);
    // The uncounted requests may still be on their way when the batch closes, so the full list is
    // waited for before it is compared.
    ASSERT_TRUE(pump([&] { return packets_after_login().size() == 8; }));
    const std::vector<std::string> expected{"update_heart_req",         "friend_get_req",
                                            "purchase_did_before_req",  "name_get_req",
                                            "total_play_count_get_req", "total_survival_score_get_req",
                                            "get_option_info_req",      "share_img_path_get_req"};
    EXPECT_EQ(packets_after_login(), expected);
}

// Two requests with the same packet name are told apart by their ticket: the one sent outside the
// batch must not count down for the one inside it.
TEST_F(login_batches_test, a_stray_answer_of_a_counted_kind_does_not_close_the_batch) {
    log_in();
    // Sent before the batch opens, so it carries no ticket of it.
    server_->queue_answer("purchase_did_before_req", game_server_answer::held("0"));
    // Two held answers are needed, the first for the stray request and the second for the batch's
    // own request of the same name.
    server_->queue_answer("purchase_did_before_req", game_server_answer::held("0"));
    logic::user::user_connect_manager::getInstance().send_get_did_purchase_req();
    ASSERT_TRUE(batches().send_basic_info_req());

    ASSERT_TRUE(pump([&] { return server_->received("purchase_did_before_req").size() == 1; }));
    server_->release_held();
    // The batch's own request goes out only once the stray one is answered.
    ASSERT_TRUE(pump([&] { return server_->received("purchase_did_before_req").size() == 2; }));
    // Gives the stray answer and the rest of the batch time to arrive. The batch must still be
    // open afterwards, because its own purchase answer is being held.
    loop_.step_ms(50);
    EXPECT_FALSE(batches().is_received_basic_info_packet());
    EXPECT_EQ(basic_closed_, 0);

    // This releases the answer that carries the batch's ticket, and with it the batch closes,
    // once.
    server_->release_held();
    ASSERT_TRUE(pump([&] { return batches().is_received_basic_info_packet(); }));
    EXPECT_EQ(basic_closed_, 1);
}

// Follows the ticket through its life: none before a batch opens, one while it is open, and no use
// after a reset.
TEST_F(login_batches_test, counting_is_ignored_while_a_batch_is_not_open_and_reset_reopens_both) {
    EXPECT_FALSE(batches().add_send_basic_packet_count().has_value());
    log_in();
    ASSERT_TRUE(batches().send_basic_info_req());
    const auto ticket = batches().add_send_basic_packet_count();
    ASSERT_TRUE(ticket.has_value());
    // A number that the batch did not hand out is turned away and leaves the count as it was.
    EXPECT_FALSE(batches().sub_send_basic_packet_count(*ticket + 1000));
    batches().reset();
    // The ticket was valid a moment ago, but it belongs to the batch before the reset. An answer
    // arriving late can therefore not count down a newer batch.
    EXPECT_FALSE(batches().sub_send_basic_packet_count(ticket));
    EXPECT_FALSE(batches().is_received_basic_info_packet());
    // After the reset the same login may send the batch again.
    EXPECT_TRUE(batches().send_basic_info_req());
}

}  // namespace
