// Reinforcing and composing against the stand-in server and on the
// device: the cost shown is the cost charged, once, and the copies change
// once, also when an answer is lost and the request sent again, or when
// the program is killed between the server's answer and the store write.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "logic/card/card_connect_manager.h"
#include "logic/card/card_entries.h"
#include "logic/card/card_fixture.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/network/http_connect.h"
#include "logic/user/save_data.h"
#include "logic/user/user_entries.h"
#include "support/child_test.h"
#include "support/game_server/player_answers.h"

namespace {

using kolu_test::game_server_answer;
using logic::card::card_connect_manager;

// The rows of card_fixture's tables, for the stand-in to read as well.
constexpr const char* CARDS = R"([{"i": 0, "l": 0}, {"i": 1, "l": 0}, {"i": 10, "l": 1}, {"i": 20, "l": 2},
    {"i": 21, "l": 2}, {"i": 30, "l": 3}, {"i": 31, "l": 3}, {"i": 40, "l": 4}, {"i": 41, "l": 4}])";
constexpr const char* REINFORCE = R"([{"g": 1, "l": 1, "c": 300}, {"g": 3, "l": 1, "c": 2000}])";
constexpr const char* COMPOSE = R"([{"g": 0, "c": 100}, {"g": 2, "c": 5000}])";

constexpr const char* CHILD_STORAGE = "KOLU_CARD_KILL_STORAGE";
constexpr const char* CHILD_SERVER = "KOLU_CARD_KILL_SERVER";
constexpr const char* CHILD_PACKET = "KOLU_CARD_KILL_PACKET";
constexpr const char* CHILD_TEST = "card_work_test.DISABLED_child_acts_online_and_is_killed";
constexpr const char* REINFORCE_REQ = "card_reinforce_req";
constexpr const char* COMPOSE_REQ = "card_compose_req";

// Player u1 has 5000 gold on the server; the shop's popups cannot open here.
class card_work_test : public kolu_test::card_fixture {
protected:
    void SetUp() override {
        card_fixture::SetUp();
        logic::game::game_manager::getInstance().set_popup_show([](unsigned, rt::payload) { return false; });
        players_.install(*server_);
        players_.card_work().set_tables(CARDS, REINFORCE, COMPOSE);
        kolu_test::player_answers::player player;
        player.uid = "u1";
        player.nickname = "worker";
        player.progress.gold = "5000";
        players_.add_player(player);
    }
    void TearDown() override {
        logic::game::game_manager::getInstance().set_popup_show({});
        card_fixture::TearDown();
    }

    static card_connect_manager& link() { return card_connect_manager::getInstance(); }
    std::string server_gold() const { return players_.find("u1")->progress.gold; }
    std::int64_t server_copies(std::int32_t in_card) { return players_.cards().of("u1").copies[in_card]; }
    bool pump_pick() {
        return pump([this] { return !picks_.empty(); });
    }
    // The device and the server both hold these copies.
    void own(std::map<std::int64_t, std::int64_t> in_copies) {
        for (const auto& [card, count] : in_copies) owned().set_count(card, count);
        players_.cards().set_record("u1", {std::move(in_copies), {-1, -1}});
    }

    // An action the child below sends online: the copies the device and
    // the server hold before it, the server's once it is applied, and the
    // gold it costs.
    struct killed_action {
        const char* packet;
        std::map<std::int64_t, std::int64_t> before;
        std::map<std::int64_t, std::int64_t> after;
        std::int64_t cost;
    };
    static killed_action killed(const std::string& in_packet) {
        // The S card raised with the C card; five and five C cards into the B card.
        if (COMPOSE_REQ == in_packet)
            return {COMPOSE_REQ, {{C_CARD, 5}, {C_CARD2, 5}}, {{C_CARD, 0}, {C_CARD2, 0}, {B_CARD, 1}}, 100};
        return {REINFORCE_REQ, {{S_CARD, 1}, {C_CARD, 1}}, {{S_CARD, 2}, {C_CARD, 0}}, 2000};
    }

    // The device and the server hold the action's cards and 5000 gold; a
    // child process on this storage logs in and sends the action, and is
    // killed as the server answers, the server having applied and charged it.
    void act_in_a_child_killed_at_the_answer(const killed_action& in_action) {
        own(in_action.before);
        user().set_gold(5000);
        ASSERT_TRUE(logic::card::save_data::getInstance().save());
        players_.card_work().force(true);
        std::atomic<pid_t> child{0};
        const std::string packet = in_action.packet;
        players_.install(*server_, [&child, packet](const kolu_test::game_server_request& in_request, const std::string&) {
            if (packet == in_request.packet && 0 < child.load()) ::kill(child.load(), SIGKILL);
        });
        rt::local_store::wait_for_writes();
        const int status = kolu_test::run_child_test(CHILD_TEST,
                                                     {{CHILD_STORAGE, rt::file_roots::current().storage_dir().string()},
                                                      {CHILD_SERVER, server_->address()},
                                                      {CHILD_PACKET, packet}},
                                                     [&child](pid_t in_pid) { child = in_pid; });
        players_.install(*server_);
        ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;
        for (const auto& [card, count] : in_action.after) EXPECT_EQ(count, server_copies(card)) << "card " << card;
        EXPECT_EQ(std::to_string(5000 - in_action.cost), server_gold());
    }

    kolu_test::player_answers players_{"1.0.0"};
};

// Raised or not by the chance, the cost of the card's grade and copies is
// charged once, and a second tap while the first waits sends nothing.
TEST_F(card_work_test, online_a_reinforce_charges_the_tables_cost_once_and_changes_the_card_once) {
    log_in("u1");
    struct row {
        const char* name;
        bool success;
        std::int32_t index;
        std::int64_t card_copies;
    };
    std::int64_t gold = 5000;
    for (const row& r : {row{"raised", true, S_CARD, 2}, row{"the chance failed", false, card_enum::REINFORCE_FAIL_INDEX, 1}}) {
        SCOPED_TRACE(r.name);
        own({{S_CARD, 1}, {C_CARD, 1}});
        picks_.clear();
        const std::size_t sent = server_->received("card_reinforce_req").size();
        players_.card_work().force(r.success);
        ASSERT_TRUE(link().reinforce(S_CARD, C_CARD, false));
        EXPECT_FALSE(link().reinforce(S_CARD, C_CARD, false)) << "a double tap";
        ASSERT_TRUE(pump_pick());
        ASSERT_EQ(1u, picks_.size());
        EXPECT_EQ(r.index, picks_[0].index);
        EXPECT_EQ(card_enum::PICK_TYPE_REINFORCE, picks_[0].pick_type);
        EXPECT_EQ(r.card_copies, copies(S_CARD));
        EXPECT_EQ(0, copies(C_CARD));
        EXPECT_EQ(r.card_copies, server_copies(S_CARD));
        EXPECT_EQ(0, server_copies(C_CARD));
        gold -= 2000;  // grade S at one copy
        EXPECT_EQ(std::to_string(gold), server_gold());
        EXPECT_EQ(sent + 1, server_->received("card_reinforce_req").size());
    }
    // A refusal (short of gold here) changes nothing on either side.
    players_.card_work().force(true);
    own({{S_CARD, 1}, {C_CARD, 1}});
    kolu_test::player_answers::player poor = *players_.find("u1");
    poor.progress.gold = "1999";
    players_.add_player(poor);
    picks_.clear();
    ASSERT_TRUE(link().reinforce(S_CARD, C_CARD, false));
    ASSERT_TRUE(pump_pick());
    EXPECT_EQ(-1, picks_[0].index);
    EXPECT_EQ(1, copies(S_CARD));
    EXPECT_EQ(1, copies(C_CARD));
    EXPECT_EQ("1999", server_gold());
    EXPECT_FALSE(link().is_busy());
}

// Five and five copies go, one card of the next grade comes, and the
// grade's cost is charged once.
TEST_F(card_work_test, online_a_compose_turns_two_cards_into_one_of_the_next_grade) {
    log_in("u1");
    own({{C_CARD, 6}, {C_CARD2, 5}});
    ASSERT_TRUE(link().compose(C_CARD, C_CARD2, false));
    EXPECT_FALSE(link().compose(C_CARD, C_CARD2, false)) << "a double tap";
    ASSERT_TRUE(pump_pick());
    ASSERT_EQ(1u, picks_.size());
    EXPECT_EQ(B_CARD, picks_[0].index) << "the only card of grade B";
    EXPECT_EQ(card_enum::PICK_TYPE_COMPOSE, picks_[0].pick_type);
    EXPECT_EQ(1, copies(C_CARD));
    EXPECT_EQ(0, copies(C_CARD2));
    EXPECT_EQ(1, copies(B_CARD));
    EXPECT_EQ(1, server_copies(B_CARD));
    EXPECT_EQ("4900", server_gold());
    EXPECT_EQ(1u, server_->received("card_compose_req").size());
}

// Answers that are no outcome change nothing and free the next action.
TEST_F(card_work_test, online_a_malformed_answer_changes_nothing) {
    log_in("u1");
    owned().set_count(S_CARD, 1);
    owned().set_count(C_CARD, 1);
    for (const char* text : {"0", "0|1", "0|1|30", "0|1|x|0", "0|1|30|-4", "0|1|30|99", "0|7|30|0", "", "0|one|30|0"}) {
        SCOPED_TRACE(text);
        picks_.clear();
        popups_.clear();
        server_->queue_answer("card_reinforce_req", game_server_answer::enciphered(text));
        ASSERT_TRUE(link().reinforce(S_CARD, C_CARD, false));
        ASSERT_TRUE(pump_pick());
        EXPECT_EQ(-1, picks_[0].index);
        EXPECT_EQ(1, copies(S_CARD));
        EXPECT_EQ(1, copies(C_CARD));
        EXPECT_EQ(1u, popups_.size()) << "the error popup";
        EXPECT_FALSE(link().is_busy());
    }
}

// The server applied the reinforce but went silent before answering;
// the request goes again with the same unique_str and is applied once.
TEST_F(card_work_test, online_a_resent_reinforce_is_charged_and_applied_once) {
    bool cut = false;
    server_->set_handler([this, &cut](const kolu_test::game_server_request& in_request)
                             -> std::optional<game_server_answer> {
        std::optional<std::string> text = players_.answer(in_request);
        if (!text) return std::nullopt;
        if ("card_reinforce_req" == in_request.packet && !cut) {
            cut = true;
            return game_server_answer::held(*text);
        }
        return game_server_answer::enciphered(*text);
    });
    log_in("u1");
    own({{S_CARD, 1}, {C_CARD, 2}});
    players_.card_work().force(true);
    ASSERT_TRUE(link().reinforce(S_CARD, C_CARD, false));
    ASSERT_TRUE(pump([this] { return !server_->received("card_reinforce_req").empty(); }));
    loop_.step_ms(logic::network::http_connect::CONNECTION_CHECK_MS + 1);
    loop_.step_ms(logic::network::http_connect::RESEND_DELAY_MS + 1);
    ASSERT_TRUE(pump([this] { return 2 == server_->received("card_reinforce_req").size(); }));
    // The first answer, come too late, meets a cancelled transfer.
    server_->release_held();
    ASSERT_TRUE(pump_pick());
    const auto sent = server_->received("card_reinforce_req");
    ASSERT_EQ(2u, sent.size()) << "the request went again";
    EXPECT_EQ(sent[0].field("unique_str"), sent[1].field("unique_str"));
    EXPECT_FALSE(sent[0].field("unique_str").value_or("").empty());
    EXPECT_EQ(S_CARD, picks_[0].index);
    EXPECT_EQ(2, copies(S_CARD));
    EXPECT_EQ(1, copies(C_CARD));
    EXPECT_EQ(2, server_copies(S_CARD));
    EXPECT_EQ(1, server_copies(C_CARD));
    EXPECT_EQ("3000", server_gold());
    // A new reinforce is a new request.
    picks_.clear();
    ASSERT_TRUE(link().reinforce(S_CARD, C_CARD, false));
    ASSERT_TRUE(pump_pick());
    EXPECT_NE(sent[0].field("unique_str"), server_->received("card_reinforce_req").back().field("unique_str"));
}

// Run by the tests below in a process of its own, against the parent's
// server: it logs in and reinforces or composes (the packet the parent
// names); the parent kills it as its server answers, before the answer
// reaches the card store.
TEST_F(card_work_test, DISABLED_child_acts_online_and_is_killed) {
    const char* storage = std::getenv(CHILD_STORAGE);
    const char* address = std::getenv(CHILD_SERVER);
    const char* packet = std::getenv(CHILD_PACKET);
    ASSERT_TRUE(storage && address && packet);
    join_parent(storage, address);
    logic::card::save_data::getInstance().load();
    logic::user::user_data::getInstance().set_uid("u1");
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    if (std::string(COMPOSE_REQ) == packet) ASSERT_TRUE(link().compose(C_CARD, C_CARD2, false));
    else ASSERT_TRUE(link().reinforce(S_CARD, C_CARD, false));
    pump([this] { return !picks_.empty(); });
    ADD_FAILURE() << "the action ran to its end";
}

TEST_F(card_work_test, online_a_kill_between_the_servers_answer_and_the_store_write_changes_the_card_once) {
    ASSERT_NO_FATAL_FAILURE(act_in_a_child_killed_at_the_answer(killed(REINFORCE_REQ)));

    // The next start: the device's store never heard of it; the login's
    // player data brings the server's copies, and nothing is sent again.
    logic::card::save_data::getInstance().load();
    EXPECT_EQ(1, copies(S_CARD));
    logic::card::card_entries::install();
    log_in("u1");
    logic::game::game_connect_manager::getInstance().send_basic_info_req();
    ASSERT_TRUE(pump([this] { return 2 == copies(S_CARD); }));
    EXPECT_EQ(0, copies(C_CARD));
    EXPECT_EQ(1u, server_->received("card_reinforce_req").size());
    EXPECT_EQ("3000", server_gold());
    logic::card::save_data::getInstance().load();
    EXPECT_FALSE(logic::card::save_data::getInstance().pending()) << "settled by the server's copies";
}

// The same kill, then offline play (gold and a card earned) before the
// next login, which uploads them merged onto the server's: the action kept
// on the device goes again first (same unique_str, applied once by the
// server), its answer is applied with its cost taken off the device's
// gold, and only then do the gold and the copies go up, so the upload
// holds the server's change and charge once, and the offline earnings.
class card_work_kill_test : public card_work_test, public testing::WithParamInterface<const char*> {};

TEST_P(card_work_kill_test, then_offline_play_lets_the_next_logins_upload_keep_the_servers_change_and_charge) {
    const killed_action action = killed(GetParam());
    ASSERT_NO_FATAL_FAILURE(act_in_a_child_killed_at_the_answer(action));
    logic::card::save_data::getInstance().load();
    ASSERT_TRUE(logic::card::save_data::getInstance().pending()) << "kept before it was sent";
    for (const auto& [card, count] : action.before) EXPECT_EQ(count, copies(card)) << "card " << card;
    EXPECT_EQ(5000, user().gold()) << "the device never heard the charge";
    // Offline: a start counted, a card and gold earned.
    logic::card::card_entries::install();
    logic::user::user_entries::install();
    user().set_login_count(user().login_count() + 1);
    logic::game::offline_changes::start_offline();
    owned().set_count(GOLD_CARD, 1);
    user().set_gold(user().gold() + 700);
    ASSERT_TRUE(logic::card::save_data::getInstance().save());

    log_in("u1");
    logic::game::offline_changes::take_change("u1");
    auto& batches = logic::game::game_connect_manager::getInstance();
    ASSERT_TRUE(batches.send_sync_req());
    ASSERT_TRUE(pump([&] { return batches.is_received_sync_ans_packet(); }));
    const auto sent = server_->received(action.packet);
    ASSERT_EQ(2u, sent.size()) << "sent again at the login";
    EXPECT_EQ(sent[0].field("unique_str"), sent[1].field("unique_str"));
    for (const auto& [card, count] : action.after) {
        EXPECT_EQ(count, copies(card)) << "card " << card;
        EXPECT_EQ(count, server_copies(card)) << "the offline change keeps the server's, card " << card;
    }
    EXPECT_EQ(1, server_copies(GOLD_CARD)) << "and brings the offline card";
    const std::string gold = std::to_string(5000 - action.cost + 700);
    EXPECT_EQ(gold, server_gold()) << "charged once, the offline gold kept";
    EXPECT_EQ(gold, std::to_string(static_cast<std::int64_t>(user().gold())));
    std::vector<std::string> order;
    for (const auto& request : server_->received())
        if (action.packet == request.packet || "sync_changes_req" == request.packet) order.push_back(request.packet);
    EXPECT_EQ((std::vector<std::string>{action.packet, action.packet, "sync_changes_req"}), order)
        << "the change waited for it";
    // Settled in the store: the next login sends it no more.
    logic::card::save_data::getInstance().load();
    EXPECT_FALSE(logic::card::save_data::getInstance().pending());
    for (const auto& [card, count] : action.after) EXPECT_EQ(count, copies(card)) << "card " << card;
}

INSTANTIATE_TEST_SUITE_P(online_a_kill, card_work_kill_test, testing::Values(REINFORCE_REQ, COMPOSE_REQ),
                         [](const testing::TestParamInfo<const char*>& in_info) {
                             return std::string(COMPOSE_REQ == std::string(in_info.param) ? "compose" : "reinforce");
                         });

}  // namespace
