// Reinforcing and composing against the stand-in server and on the
// device: the cost shown is the cost charged, once, and the copies change
// once, also when an answer is lost and the request sent again, or when
// the program is killed between the server's answer and the store write.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/card_entries.h"
#include "logic/card/card_fixture.h"
#include "logic/game/game_connect_manager.h"
#include "logic/network/http_connect.h"
#include "logic/user/save_data.h"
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
constexpr const char* CHILD_TEST = "card_work_test.DISABLED_child_reinforces_online_and_is_killed";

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

    // The device and the server hold one S and one C card; a child process
    // on this storage logs in and reinforces the S card with the C card, and
    // is killed as the server answers, the server having applied it.
    void reinforce_in_a_child_killed_at_the_answer() {
        own({{S_CARD, 1}, {C_CARD, 1}});
        ASSERT_TRUE(logic::card::save_data::getInstance().save());
        players_.card_work().force(true);
        std::atomic<pid_t> child{0};
        players_.install(*server_, [&child](const kolu_test::game_server_request& in_request, const std::string&) {
            if ("card_reinforce_req" == in_request.packet && 0 < child.load()) ::kill(child.load(), SIGKILL);
        });
        rt::local_store::wait_for_writes();
        const int status = kolu_test::run_child_test(
            CHILD_TEST,
            {{CHILD_STORAGE, rt::file_roots::current().storage_dir().string()}, {CHILD_SERVER, server_->address()}},
            [&child](pid_t in_pid) { child = in_pid; });
        players_.install(*server_);
        ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;
        EXPECT_EQ(2, server_copies(S_CARD));
        EXPECT_EQ(0, server_copies(C_CARD));
        EXPECT_EQ("3000", server_gold());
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

// Run by the test below in a process of its own, against the parent's
// server: it logs in and reinforces; the parent kills it as its server
// answers, before the answer reaches the card store.
TEST_F(card_work_test, DISABLED_child_reinforces_online_and_is_killed) {
    const char* storage = std::getenv(CHILD_STORAGE);
    const char* address = std::getenv(CHILD_SERVER);
    ASSERT_TRUE(storage && address);
    rt::file_roots::current().set_storage_dir(storage);
    // The player's stores as a new process finds them in that directory.
    common_lib::owner::end_account();
    rt::json_value json = rt::json_value::object();
    json["build_mode"] = DESKTOP_BUILD;
    json["crypto_key"] = key_;
    json["crypto_iv"] = iv_;
    json["game_server"] = address;
    json["game_server2"] = address;
    settings_.reset();
    settings_ = std::make_unique<kolu_test::game_settings>(json.dump());
    logic::card::save_data::getInstance().load();
    logic::user::user_data::getInstance().set_uid("u1");
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    ASSERT_TRUE(link().reinforce(S_CARD, C_CARD, false));
    pump([this] { return !picks_.empty(); });
    ADD_FAILURE() << "the reinforce ran to its end";
}

TEST_F(card_work_test, online_a_kill_between_the_servers_answer_and_the_store_write_changes_the_card_once) {
    ASSERT_NO_FATAL_FAILURE(reinforce_in_a_child_killed_at_the_answer());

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

// The same kill, then offline play before the next login, which uploads
// the device's copies: the reinforce kept on the device goes again first
// (same unique_str, applied once by the server), its answer is applied,
// and only then are the copies uploaded, so the upload holds it.
TEST_F(card_work_test, online_a_kill_then_offline_play_lets_the_next_logins_upload_keep_the_servers_reinforce) {
    ASSERT_NO_FATAL_FAILURE(reinforce_in_a_child_killed_at_the_answer());
    logic::card::save_data::getInstance().load();
    ASSERT_TRUE(logic::card::save_data::getInstance().pending()) << "kept before it was sent";
    EXPECT_EQ(1, copies(S_CARD));
    // Offline: a start counted, a card gained.
    user().set_login_count(user().login_count() + 1);
    owned().set_count(B_CARD, 1);
    ASSERT_TRUE(logic::card::save_data::getInstance().save());

    logic::card::card_entries::install();
    log_in("u1");
    auto& batches = logic::game::game_connect_manager::getInstance();
    ASSERT_TRUE(batches.send_sync_req());
    ASSERT_TRUE(pump([&] { return batches.is_received_sync_ans_packet(); }));
    const auto sent = server_->received("card_reinforce_req");
    ASSERT_EQ(2u, sent.size()) << "sent again at the login";
    EXPECT_EQ(sent[0].field("unique_str"), sent[1].field("unique_str"));
    EXPECT_EQ(2, copies(S_CARD));
    EXPECT_EQ(0, copies(C_CARD));
    EXPECT_EQ(2, server_copies(S_CARD)) << "the upload keeps the server's reinforce";
    EXPECT_EQ(0, server_copies(C_CARD));
    EXPECT_EQ(1, server_copies(B_CARD)) << "and brings the offline card";
    std::vector<std::string> order;
    for (const auto& request : server_->received())
        if ("card_reinforce_req" == request.packet || "remove_card_req" == request.packet) order.push_back(request.packet);
    EXPECT_EQ((std::vector<std::string>{"card_reinforce_req", "card_reinforce_req", "remove_card_req"}), order)
        << "the upload waited for it";
    // Settled in the store: the next login sends it no more.
    logic::card::save_data::getInstance().load();
    EXPECT_FALSE(logic::card::save_data::getInstance().pending());
    EXPECT_EQ(2, copies(S_CARD));
}

}  // namespace
