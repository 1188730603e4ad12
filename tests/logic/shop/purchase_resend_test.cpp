// Purchases and paid actions against the stand-in server when the answer
// is lost: the server books the request, the connection is reset before
// its answer arrives, and the game sends it again. Each carries one key
// over its resends, so the server books it once and answers the resend as
// the first; the device applies that answer. Also: an answer for other
// goods than asked is a refusal, and a purchase a kill cut off is settled
// before the next upload of the device's money.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "logic/Session.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/local_data.h"
#include "logic/card/save_data.h"
#include "logic/dress_room/dress_fixture.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/run_stage.h"
#include "logic/heart/heart_manager.h"
#include "logic/item/item_connect_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/shop/purchase_in_flight.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/ticket_shop/connect_manager.h"
#include "logic/user/user_entries.h"
#include "support/child_test.h"
#include "support/game_server/killing_handler.h"

namespace {

using kolu_test::game_server_answer;
using kolu_test::game_server_request;
using logic::shop::shop_enum;

constexpr std::int32_t DRAWN_CARD = 14;
constexpr const char* CHILD_STORAGE = "KOLU_PURCHASE_KILL_STORAGE";
constexpr const char* CHILD_SERVER = "KOLU_PURCHASE_KILL_SERVER";
constexpr const char* CHILD_BUYS = "KOLU_PURCHASE_KILL_BUYS";
constexpr const char* CHILD_TEST = "purchase_resend_test.DISABLED_child_buys_online_and_is_killed";

logic::shop::shop_connect_manager& shop() { return logic::shop::shop_connect_manager::getInstance(); }

// Player u1 holds 50,000 gold, 500 rubies and 30 tickets on the server.
class purchase_resend_test : public kolu_test::dress_fixture {
protected:
    void SetUp() override {
        dress_fixture::SetUp();
        logic::card::local_data::getInstance().process_after_load(
            R"([{"i": 0, "l": 1}, {"i": 1, "l": 1}, {"i": 14, "l": 1}])", false);
        logic::card::save_data::getInstance().load();
        players_.shop().set_next_card(DRAWN_CARD);
        // The money takes part in the sync as in the program.
        logic::user::user_entries::install();
        auto player = *players_.find("u1");
        player.progress.ticket = "30";
        players_.add_player(player);
    }

    // The server books the first request of in_packet, then the connection
    // is reset before its answer; every other request is answered.
    void reset_after_booking(const std::string& in_packet) { server_->lose_next_answer(in_packet); }
    // The game's clock runs on until the request went again.
    bool resent(const std::string& in_packet) {
        return pump([&] {
            loop_.step_ms(50);
            return 2 <= server_->received(in_packet).size();
        });
    }
    bool error_shown() const {
        for (const auto& popup : popups_)
            if (popup.text.rfind("TXT_ERROR", 0) == 0) return true;
        return false;
    }

    // Runs the child, which buys in_buys and is killed as its request
    // reaches the server: before the server books it, or just after.
    int run_killed_child(const char* in_buys, bool in_booked_before_the_kill) {
        rt::local_store::wait_for_writes();
        std::atomic<pid_t> child{0};
        server_->set_handler(kolu_test::killing_handler(
            players_, child, kolu_test::kill_at_packet("buy_goods_req", in_booked_before_the_kill)));
        const int status = kolu_test::run_child_test(CHILD_TEST,
                                                     {{CHILD_STORAGE, rt::file_roots::current().storage_dir().string()},
                                                      {CHILD_SERVER, server_->address()},
                                                      {CHILD_BUYS, in_buys}},
                                                     [&child](pid_t in_pid) { child = in_pid; });
        players_.install(*server_);
        return status;
    }
    static bool killed(int in_status) { return WIFSIGNALED(in_status) && SIGKILL == WTERMSIG(in_status); }

public:
    // For the case table.
    using dress_fixture::players_;
    using dress_fixture::server_;
    using session_fixture::pump;
    kolu_test::player_answers::player record() const { return *players_.find("u1"); }
    // The copies of a card the server holds for the player.
    std::int64_t server_copies(std::int64_t in_card) {
        const auto copies = players_.cards().of("u1").copies;
        const auto found = copies.find(in_card);
        return found == copies.end() ? 0 : found->second;
    }
};

struct resend_case {
    const char* name;
    const char* packet;
    // Sends the purchase or action.
    std::function<void(purchase_resend_test&)> act;
    // True once the device has applied the answer.
    std::function<bool(purchase_resend_test&)> applied;
    // What the server booked, and the device holds, once.
    std::function<void(purchase_resend_test&)> check;
};

// A failing case names itself.
void PrintTo(const resend_case& in_case, std::ostream* out_stream) { *out_stream << in_case.name; }

class purchase_resend_case_test : public purchase_resend_test, public testing::WithParamInterface<resend_case> {};

TEST_P(purchase_resend_case_test, a_reset_after_the_server_booked_it_is_booked_once_and_applied_once) {
    const resend_case& c = GetParam();
    log_in("u1");
    c.act(*this);
    reset_after_booking(c.packet);
    ASSERT_TRUE(resent(c.packet));
    // The clock runs on: on a loaded machine a resend's answer may come
    // after the queue's silence time, and the request goes once more.
    ASSERT_TRUE(pump([&] {
        loop_.step_ms(50);
        return c.applied(*this);
    }));
    loop_.step_ms(100);
    const auto sent = server_->received(c.packet);
    // A loaded machine may let the stepped clock pass the next resend's
    // time while an answer is still on its way: every send keeps the key.
    ASSERT_LE(2u, sent.size());
    EXPECT_FALSE(sent[0].field("unique_str").value_or("").empty());
    for (const auto& again : sent) EXPECT_EQ(sent[0].field("unique_str"), again.field("unique_str")) << "one key over the resends";
    EXPECT_FALSE(error_shown()) << "the resend's answer is the first one's";
    c.check(*this);
}

const std::vector<resend_case> RESEND_CASES{
    {"gold_pack", "buy_goods_req",
     [](purchase_resend_test&) {
         ASSERT_TRUE(shop().buy_goods(shop_enum::TYPE_GOLD1, 4000, shop_enum::PAY_TYPE_RUBY, 15));
     },
     [](purchase_resend_test&) { return !shop().is_buying(); },
     [](purchase_resend_test& t) {
         EXPECT_EQ("485", t.record().progress.ruby) << "15 rubies once";
         EXPECT_EQ("54000", t.record().progress.gold) << "one pack";
         ASSERT_TRUE(t.pump([] { return 54000 == logic::user::user_data::getInstance().gold(); }));
         EXPECT_EQ(485, logic::user::user_data::getInstance().ruby());
     }},
    {"card_pick", "buy_goods_req",
     [](purchase_resend_test&) { ASSERT_TRUE(logic::card::card_connect_manager::getInstance().pick_normal(false, false)); },
     [](purchase_resend_test&) { return !logic::card::card_connect_manager::getInstance().is_busy(); },
     [](purchase_resend_test& t) {
         EXPECT_EQ("48800", t.record().progress.gold) << "1,200 gold once";
         EXPECT_EQ(1u, logic::card::card_info_manager::getInstance().get_count(DRAWN_CARD));
     }},
    {"roulette_spin", "ticket_shop_pick_req",
     [](purchase_resend_test&) { ASSERT_TRUE(logic::ticket_shop::connect_manager::getInstance().send_pick(true)); },
     [](purchase_resend_test& t) { return 1u == t.server_->received("get_message_req").size(); },
     [](purchase_resend_test& t) {
         EXPECT_EQ("20", t.record().progress.ticket) << "10 tickets once";
         EXPECT_EQ(1u, t.record().mailbox.messages.size()) << "one prize";
     }},
    {"message_take", "take_message_req",
     [](purchase_resend_test& t) {
         ASSERT_TRUE(t.players_.add_message("u1", "friend", logic::reward::reward_enum::TYPE_HEART, 1));
         auto& link = logic::message::connect_manager::getInstance();
         ASSERT_TRUE(link.send_get_message_req());
         auto& box = logic::message::message_manager::getInstance();
         ASSERT_TRUE(t.pump([&] { return 1u == box.data().size(); }));
         link.send_take_message_req(box.data()[0].index(), box.data()[0].sender());
     },
     [](purchase_resend_test&) { return logic::message::message_manager::getInstance().data().empty(); },
     [](purchase_resend_test& t) {
         EXPECT_TRUE(t.record().mailbox.messages.empty());
         EXPECT_EQ(6, t.record().progress.hearts.heart) << "one heart added to five";
     }},
};

// What a run and the card lessons spend or grant, sent again the same way.
const std::vector<resend_case> RUN_AND_LESSON_CASES{
    {"item_use", "use_item_req",
     [](purchase_resend_test& t) {
         t.server_->keep_items({{1, 5}});
         ASSERT_TRUE(logic::item::item_connect_manager::getInstance().send_use_item_req(1, 3));
     },
     [](purchase_resend_test&) { return true; },
     [](purchase_resend_test& t) { EXPECT_EQ(4, t.server_->items().at(1)) << "one of five spent"; }},
    {"run_start", "game_start_req",
     [](purchase_resend_test&) {
         logic::heart::heart_manager::getInstance().set_info(5, 5, 0, 0);
         const logic::game::run_stage stage{3, 0};
         ASSERT_TRUE(logic::game::game_connect_manager::getInstance().send_game_start(&stage));
     },
     [](purchase_resend_test&) { return 4u == logic::heart::heart_manager::getInstance().heart(); },
     [](purchase_resend_test& t) {
         EXPECT_EQ(4, t.record().progress.hearts.heart) << "one heart spent";
         EXPECT_EQ(1, t.record().progress.play_count);
     }},
    {"run_tickets", "ticket_add_req",
     [](purchase_resend_test&) { ASSERT_TRUE(logic::ticket_shop::connect_manager::getInstance().send_ticket_add(3)); },
     [](purchase_resend_test&) { return 33 == logic::user::user_data::getInstance().ticket(); },
     [](purchase_resend_test& t) { EXPECT_EQ("33", t.record().progress.ticket) << "the run's three once"; }},
    {"lesson_pick", "card_pick_tuto_req",
     [](purchase_resend_test&) { ASSERT_TRUE(logic::card::card_connect_manager::getInstance().pick_normal(true, false)); },
     [](purchase_resend_test&) { return !logic::card::card_connect_manager::getInstance().is_busy(); },
     [](purchase_resend_test& t) {
         EXPECT_EQ(1, t.server_copies(0) + t.server_copies(1)) << "one card given";
         EXPECT_EQ(1u, logic::card::card_info_manager::getInstance().get_count(0));
     }},
    {"lesson_cards", "card_compose_tuto_add_card_req",
     [](purchase_resend_test&) { logic::card::card_connect_manager::getInstance().compose_tuto_add_card(); },
     [](purchase_resend_test&) { return 5u == logic::card::card_info_manager::getInstance().get_count(1); },
     [](purchase_resend_test& t) {
         EXPECT_EQ(5, t.server_copies(0)) << "the lesson's copies once";
         EXPECT_EQ(5, t.server_copies(1));
         EXPECT_EQ(5u, logic::card::card_info_manager::getInstance().get_count(0));
     }},
};

INSTANTIATE_TEST_SUITE_P(run_and_lessons, purchase_resend_case_test, testing::ValuesIn(RUN_AND_LESSON_CASES),
                         [](const testing::TestParamInfo<resend_case>& in_info) { return std::string(in_info.param.name); });

INSTANTIATE_TEST_SUITE_P(online, purchase_resend_case_test, testing::ValuesIn(RESEND_CASES),
                         [](const testing::TestParamInfo<resend_case>& in_info) { return std::string(in_info.param.name); });

// The costume set: the resend is answered as the first, the set is the
// player's and no error shows.
TEST_F(purchase_resend_test, online_a_set_whose_answer_was_reset_is_charged_once_and_owned) {
    log_in("u1");
    user().set_ruby(500);
    ASSERT_EQ(full_set_manager::BUY_DONE, sets().buy(2, true));
    reset_after_booking("buy_goods_req");
    ASSERT_TRUE(resent("buy_goods_req"));
    ASSERT_TRUE(pump([&] { return 1 == times_shown(full_set_manager::POPUP_DRESS_BOUGHT); }));
    EXPECT_TRUE(progress().is_bought(2));
    EXPECT_EQ("380", record().progress.ruby);
    EXPECT_EQ(1, players_.dress().purchases());
    EXPECT_FALSE(error_shown());
}

// A server that answers a resend "already owned" (here: the set was
// booked by an earlier try the server keeps no key of) has the set: it is
// delivered, not shown as an error.
TEST_F(purchase_resend_test, online_a_set_the_server_already_owns_is_delivered) {
    players_.dress().set_owned("u1", {{0, 0}, {2, 0}});
    log_in("u1");
    user().set_ruby(500);
    ASSERT_EQ(full_set_manager::BUY_DONE, sets().buy(2, true));
    ASSERT_TRUE(pump([&] { return 1 == times_shown(full_set_manager::POPUP_DRESS_BOUGHT); }));
    EXPECT_TRUE(progress().is_bought(2));
    EXPECT_FALSE(error_shown());
    EXPECT_EQ(1u, server_->received("get_dressroom_have_req").size());

    // A set the server does not own after a refusal stays a refusal.
    server_->queue_answer("buy_goods_req", game_server_answer::enciphered("0|fail"));
    ASSERT_EQ(full_set_manager::BUY_DONE, sets().buy(3, true));
    ASSERT_TRUE(pump([&] { return error_shown(); }));
    EXPECT_FALSE(progress().is_bought(3));
    EXPECT_EQ(1, times_shown(full_set_manager::POPUP_DRESS_BOUGHT));
}

// An "ok" for other goods than asked books nothing on the device, in every
// purchase path.
TEST_F(purchase_resend_test, online_an_answer_for_other_goods_than_asked_is_a_refusal) {
    log_in("u1");
    struct path {
        const char* name;
        std::function<void()> buy;
        std::function<void()> check;
    };
    const std::vector<path> paths{
        {"gold pack", [] { shop().buy_goods(shop_enum::TYPE_GOLD1, 4000, shop_enum::PAY_TYPE_RUBY, 15); },
         [] { EXPECT_EQ(100, logic::user::user_data::getInstance().gold()); }},
        {"card pick", [] { logic::card::card_connect_manager::getInstance().pick_normal(false, false); },
         [] { EXPECT_EQ(0u, logic::card::card_info_manager::getInstance().get_count(DRAWN_CARD)); }},
        {"costume set", [] { sets().buy(2, true); },
         [this] {
             EXPECT_FALSE(progress().is_bought(2));
             EXPECT_EQ(0, times_shown(full_set_manager::POPUP_DRESS_BOUGHT));
         }},
    };
    for (const path& p : paths) {
        SCOPED_TRACE(p.name);
        popups_.clear();
        user().set_gold(100);
        user().set_ruby(500);
        server_->queue_answer("buy_goods_req", game_server_answer::enciphered("0|ok|98765|98765"));
        p.buy();
        // Looked at as the refusal is told, before the server's record it
        // asks for comes back.
        ASSERT_TRUE(pump([&] { return error_shown(); }));
        EXPECT_FALSE(shop().is_buying());
        p.check();
        EXPECT_EQ(500, user().ruby());
        ASSERT_TRUE(pump([] { return 50000 == logic::user::user_data::getInstance().gold(); }));
    }
}

// Run by the tests below in a process of its own, against the parent's
// server: it logs in and buys the 4,000-gold pack or picks a normal card
// (KOLU_PURCHASE_KILL_BUYS "card"); the parent kills it at the moment it
// names.
TEST_F(purchase_resend_test, DISABLED_child_buys_online_and_is_killed) {
    const char* storage = std::getenv(CHILD_STORAGE);
    const char* address = std::getenv(CHILD_SERVER);
    const char* buys = std::getenv(CHILD_BUYS);
    ASSERT_TRUE(storage && address);
    join_parent(storage, address);
    logic::user::save_data::getInstance().load();
    logic::card::save_data::getInstance().load();
    logic::user::user_data::getInstance().set_uid("u1");
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    if (buys && std::string(buys) == "card") {
        ASSERT_TRUE(logic::card::card_connect_manager::getInstance().pick_normal(false, false));
        pump([] { return !logic::card::card_connect_manager::getInstance().is_busy(); });
    } else {
        ASSERT_TRUE(shop().buy_goods(shop_enum::TYPE_GOLD1, 4000, shop_enum::PAY_TYPE_RUBY, 15));
        pump([] { return !shop().is_buying(); });
    }
    ADD_FAILURE() << "the purchase ran to its end";
}

// Online the player buys 4,000 gold for 15 rubies (the server held 54,000
// and 500); the program is killed just before the request reaches the
// server, or just after the server booked it. It starts once without the
// server (700 gold earned), then online: the purchase kept on the device
// goes first with its key, is booked once, and the upload carries the
// server's purchase and the offline gold, never gold without its rubies.
class purchase_kill_test : public purchase_resend_test, public testing::WithParamInterface<bool> {};

TEST_P(purchase_kill_test, then_offline_play_lets_the_next_sync_upload_the_purchase_paid_once) {
    const bool booked_before_the_kill = GetParam();
    auto player = record();
    player.progress.gold = "54000";
    players_.add_player(player);
    user().set_gold(54000);
    user().set_ruby(500);
    const int status = run_killed_child("gold", booked_before_the_kill);
    ASSERT_TRUE(killed(status)) << "status " << status;
    EXPECT_EQ(booked_before_the_kill ? "485" : "500", record().progress.ruby);

    restart();
    ASSERT_TRUE(logic::shop::purchase_in_flight::getInstance().kept()) << "kept before it was sent";
    EXPECT_EQ(54000, user().gold()) << "money moves only with the server's answer";
    EXPECT_EQ(500, user().ruby());
    // Offline: a start counted, gold earned.
    user().set_login_count(user().login_count() + 1);
    logic::game::offline_changes::start_offline();
    user().set_gold(user().gold() + 700);

    log_in("u1");
    logic::game::offline_changes::take_change("u1");
    auto& batches = logic::game::game_connect_manager::getInstance();
    ASSERT_TRUE(batches.send_sync_req());
    ASSERT_TRUE(pump([&] { return batches.is_received_sync_ans_packet(); }));
    const auto sent = server_->received("buy_goods_req");
    ASSERT_EQ(2u, sent.size()) << "sent again at the login";
    EXPECT_EQ(sent[0].field("unique_str"), sent[1].field("unique_str"));
    EXPECT_EQ("485", record().progress.ruby) << "charged once";
    EXPECT_EQ("58700", record().progress.gold) << "the pack once and the offline gold";
    std::vector<std::string> order;
    for (const auto& request : server_->received())
        if ("buy_goods_req" == request.packet || "sync_changes_req" == request.packet) order.push_back(request.packet);
    EXPECT_EQ((std::vector<std::string>{"buy_goods_req", "buy_goods_req", "sync_changes_req"}), order)
        << "the change waited for it";
    restart();
    EXPECT_FALSE(logic::shop::purchase_in_flight::getInstance().kept()) << "settled: the next login sends it no more";
    EXPECT_EQ(58700, user().gold());
    EXPECT_EQ(485, user().ruby());
}

// A card pick killed after the server booked it (1,200 gold, card 14), then
// a login with nothing played offline: the login settles the pick first,
// applying the booked answer once, so a later login after offline play
// (300 gold) has nothing to send again and the pick stays paid once.
TEST_F(purchase_resend_test, online_a_pick_killed_after_the_booking_is_settled_at_a_login_that_does_not_sync) {
    user().set_gold(50000);
    const int status = run_killed_child("card", true);
    ASSERT_TRUE(killed(status)) << "status " << status;
    ASSERT_EQ("48800", record().progress.gold);

    restart();
    logic::card::save_data::getInstance().load();
    ASSERT_TRUE(logic::shop::purchase_in_flight::getInstance().kept());
    log_in("u1");
    auto& batches = logic::game::game_connect_manager::getInstance();
    batches.reset();
    ASSERT_TRUE(batches.send_sync_req());
    ASSERT_TRUE(pump([&] { return batches.is_received_sync_ans_packet(); }));
    EXPECT_TRUE(server_->received("sync_changes_req").empty()) << "the server's record stands";
    ASSERT_EQ(2u, server_->received("buy_goods_req").size()) << "settled at this login";
    EXPECT_FALSE(logic::shop::purchase_in_flight::getInstance().kept());
    EXPECT_EQ(1u, logic::card::card_info_manager::getInstance().get_count(DRAWN_CARD));
    EXPECT_EQ(48800, user().gold());

    // Offline play, then a login that sends it.
    restart();
    logic::card::save_data::getInstance().load();
    user().set_login_count(user().login_count() + 2);
    logic::Session::getInstance().reset();
    logic::game::offline_changes::start_offline();
    user().set_gold(user().gold() + 300);
    log_in("u1");
    logic::game::offline_changes::take_change("u1");
    auto& next = logic::game::game_connect_manager::getInstance();
    next.reset();
    ASSERT_TRUE(next.send_sync_req());
    ASSERT_TRUE(pump([&] { return next.is_received_sync_ans_packet(); }));
    EXPECT_EQ(2u, server_->received("buy_goods_req").size()) << "nothing to send again";
    ASSERT_EQ(1u, server_->received("sync_changes_req").size());
    EXPECT_EQ("49100", record().progress.gold) << "the pick paid once, and the offline gold";
    EXPECT_EQ(1u, logic::card::card_info_manager::getInstance().get_count(DRAWN_CARD)) << "one card";
}

INSTANTIATE_TEST_SUITE_P(online_a_kill, purchase_kill_test, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& in_info) {
                             return std::string(in_info.param ? "after_the_booking" : "before_the_request_arrived");
                         });

}  // namespace
