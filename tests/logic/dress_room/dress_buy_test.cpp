// Buying a set: one price from display to charge, charged and granted once
// online and offline, also when the program is killed in between.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "logic/dress_room/dress_fixture.h"
#include "logic/dress_room/dress_room_connect_manager.h"
#include "logic/dress_room/dress_room_entries.h"
#include "logic/event/event_data.h"
#include "logic/event/event_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/Session.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_enum.h"
#include "support/child_test.h"

namespace {

using logic::shop::shop_enum;

// Names the environment variable that hands the parent's storage directory to the child process;
// its presence is also how SetUp knows it runs in the child.
constexpr const char* CHILD_STORAGE = "KOLU_DRESS_KILL_STORAGE";
// Must match the suite and test name further down exactly. The DISABLED_ prefix keeps that test
// out of an ordinary run, where it would kill the whole test program.
constexpr const char* CHILD_TEST = "dress_buy_test.DISABLED_child_is_killed_between_the_charge_and_the_grant";

class dress_buy_test : public kolu_test::dress_fixture {
protected:
    void SetUp() override {
        dress_fixture::SetUp();
        // The base SetUp has already loaded the stores from this process's own directory.
        // Switching the directory is therefore not enough: restart() drops those objects and reads
        // again from the parent's directory.
        if (const char* dir = std::getenv(CHILD_STORAGE)) {
            rt::file_roots::current().set_storage_dir(dir);
            restart();
        }
    }
    static void half_price_gold_sets() {
        // The 50 takes half off sets sold for gold, so set 1 falls from 10000 to 5000.
        logic::event::event_manager::getInstance().push(std::make_shared<const logic::event::event_data>(
            to_number(shop_enum::TYPE_DRESS_GOLD_ALL), shop_enum::PROMOTION_TYPE_SALE, 50, 0, 60));
    }
};

TEST_F(dress_buy_test, offline_the_shown_sale_price_is_charged_once_and_the_set_is_owned_worn_and_kept) {
    half_price_gold_sets();
    const auto cost = sets().get_cost_data(1, false);
    ASSERT_TRUE(cost);
    ASSERT_EQ(5000, cost->price()) << "half of 10000";
    EXPECT_EQ(shop_enum::PAY_TYPE_GOLD, cost->pay_type());
    // Set 0, the default one, has no price at all, so the lookup comes back empty rather than with
    // a cost of zero.
    EXPECT_FALSE(sets().get_cost_data(0, false));

    user().set_gold(12000);
    std::vector<rt::payload> refreshed;
    auto sub = sets().add_listener(full_set_manager::EVENT_REFRESH,
                                   [&](rt::event& in_event) { refreshed.push_back(in_event.data); });
    // 12000 less the shown 5000 leaves 7000; charging the full 10000 would leave 2000.
    ASSERT_EQ(full_set_manager::BUY_DONE, sets().buy(1, false));
    EXPECT_EQ(7000, user().gold());
    EXPECT_TRUE(progress().is_bought(1));
    EXPECT_EQ(1u, sets().current_full_set_index());
    EXPECT_EQ(1u, refreshed.size());
    ASSERT_EQ(kinds_shown(), std::vector<unsigned>{full_set_manager::POPUP_DRESS_BOUGHT});
    EXPECT_EQ(1, shown_[0].second.as_int());
    // Ownership is checked before any charge, so the second call leaves the gold at 7000.
    EXPECT_EQ(full_set_manager::BUY_ALREADY_OWNED, sets().buy(1, false));
    EXPECT_EQ(7000, user().gold());
    EXPECT_EQ(0u, server_->received_count());

    // Waits for pending writes and drops the player's objects, so the values checked next come
    // from the disk and not from memory.
    restart();
    EXPECT_EQ(7000, user().gold());
    EXPECT_TRUE(progress().is_bought(1));
    EXPECT_EQ(1u, sets().current_full_set_index());
}

TEST_F(dress_buy_test, a_short_balance_charges_nothing_and_names_the_currency_short) {
    // One gold under the full price of 10000. No sale is pushed in this test, as at 5000 the
    // purchase would go through.
    user().set_gold(9999);
    user().set_ruby(79);
    EXPECT_EQ(full_set_manager::BUY_NOT_ENOUGH_GOLD, sets().buy(1, false));
    EXPECT_EQ(full_set_manager::BUY_NOT_ENOUGH_RUBY, sets().buy(1, true));
    EXPECT_EQ(9999, user().gold());
    EXPECT_EQ(79, user().ruby());
    EXPECT_FALSE(progress().is_bought(1));
    EXPECT_TRUE(shown_.empty());
    EXPECT_TRUE(popups_.empty()) << "the screens show the shortage offer";
}

TEST_F(dress_buy_test, online_the_server_charges_once_and_a_repeated_answer_grants_nothing_more) {
    log_in("u1");
    user().set_ruby(500);
    // Online, BUY_DONE comes back before the server has answered. The grant and its popup arrive
    // with the answer, which is why the test pumps until the popup shows, and a second purchase in
    // between is refused as busy.
    ASSERT_EQ(full_set_manager::BUY_DONE, sets().buy(2, true));
    EXPECT_EQ(full_set_manager::BUY_BUSY, sets().buy(3, true)) << "one purchase at a time";
    ASSERT_TRUE(pump([&] { return 1 == times_shown(full_set_manager::POPUP_DRESS_BOUGHT); }));
    const auto& request = server_->received("buy_goods_req");
    // The purchase of set 3 refused as busy sent no request of its own.
    ASSERT_EQ(1u, request.size());
    EXPECT_EQ("102", request[0].field("type").value_or(""));
    EXPECT_TRUE(progress().is_bought(2));
    EXPECT_EQ(0u, sets().current_full_set_index()) << "the server's record wears it";
    // The fixture gives u1 500 rubies and set 2 costs 120, so the server's own record ends at 380.
    EXPECT_EQ("380", players_.find("u1")->progress.ruby);
    EXPECT_EQ(1, players_.dress().purchases());

    // Hands the manager a second answer for goods type 102 directly, without a request behind it.
    logic::shop::shop_connect_manager::getInstance().on_buy_goods_ans({"", "ok", "102", "1"});
    EXPECT_EQ(1, times_shown(full_set_manager::POPUP_DRESS_BOUGHT)) << "an answer that came twice grants nothing";
    ASSERT_TRUE(pump([&] { return 2u == sets().current_full_set_index(); })) << "my info names the set";
}

TEST_F(dress_buy_test, logged_in_the_owned_sets_come_from_the_server_and_an_offline_purchase_goes_up_as_a_change) {
    // The worn set's experience is the server's player record's.
    kolu_test::player_answers::player player = *players_.find("u1");
    player.progress.full_set_exp = "40";
    players_.add_player(player);
    players_.dress().set_owned("u1", {{0, 40}, {4, 700}});
    logic::dress_room::dress_room_entries::install();
    logic::game::save_data::getInstance().load();
    log_in("u1");
    auto& link = logic::dress_room::dress_room_connect_manager::getInstance();
    link.send_get_have_req();
    ASSERT_TRUE(pump([&] { return progress().is_bought(4); }));
    EXPECT_EQ(700, progress().get_exp(4));
    EXPECT_EQ(40, progress().get_exp(0));

    // Without the server a set bought and played with; meanwhile another
    // device played set 4 on.
    logic::Session::getInstance().reset();
    // The session is reset first, so the purchase and experience that follow are made logged out
    // and kept as changes to send up later.
    logic::game::offline_changes::start_offline();
    progress().buy(1);
    progress().set_exp(1, 33);
    // The client still holds 700 for set 4 while the server now has 750, so an upload that simply
    // overwrote the server would lose 50.
    players_.dress().set_owned("u1", {{0, 40}, {4, 750}});
    log_in("u1");
    // Picks up the offline changes for the same player who has just logged in; this has to come
    // before the sync request that carries them.
    logic::game::offline_changes::take_change("u1");
    server_->queue_answer("login_count_get_req", kolu_test::game_server_answer::enciphered("0|1"));
    auto& batches = logic::game::game_connect_manager::getInstance();
    ASSERT_TRUE(batches.send_sync_req());
    ASSERT_TRUE(pump([&] { return batches.is_received_sync_ans_packet(); }));
    // Set 1 is added with its 33, and set 4 keeps the higher 750 instead of the client's older
    // 700.
    EXPECT_EQ((std::map<std::int64_t, std::int64_t>{{0, 40}, {1, 33}, {4, 750}}), players_.dress().owned("u1"));
    EXPECT_EQ(750, progress().get_exp(4)) << "read back";
    EXPECT_TRUE(progress().is_bought(1));
}

// Run by the test below in a process of its own: the gold is taken and the
// process killed before the grant has been written.
TEST_F(dress_buy_test, DISABLED_child_is_killed_between_the_charge_and_the_grant) {
    // Ends the test at once if it is started by hand without the variable, before the kill below
    // can take down that process.
    ASSERT_NE(nullptr, std::getenv(CHILD_STORAGE));
    user().set_gold(20000);
    // The 20000 must be on disk before the purchase begins, because the parent later expects to
    // read exactly that amount.
    rt::local_store::wait_for_writes();
    // The refresh event is raised inside buy(), so the process dies partway through the purchase.
    // SIGKILL cannot be caught, so no destructor or exit handler gets to write anything out.
    auto killer = sets().add_listener(full_set_manager::EVENT_REFRESH, [](rt::event&) { ::kill(::getpid(), SIGKILL); });
    sets().buy(1, false);
    ADD_FAILURE() << "the purchase ran to its end";
}

TEST_F(dress_buy_test, a_kill_in_the_middle_of_an_offline_purchase_neither_charges_nor_grants) {
    // The child works in this test's own storage directory, so the files it leaves behind are the
    // ones restart() reads below.
    const int status =
        kolu_test::run_child_test(CHILD_TEST, CHILD_STORAGE, rt::file_roots::current().storage_dir().string());
    // Only death by SIGKILL counts. A child that exits by itself, even with a failed test, stops
    // the test here.
    ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;

    restart();
    EXPECT_EQ(20000, user().gold()) << "the charge never reached the disk";
    EXPECT_FALSE(progress().is_bought(1));
    EXPECT_EQ(0u, sets().current_full_set_index());
    // Bought again, it is charged and granted once.
    ASSERT_EQ(full_set_manager::BUY_DONE, sets().buy(1, false));
    restart();
    // One full price is gone, 20000 less 10000; a charge left over from the killed purchase would
    // show as 0.
    EXPECT_EQ(10000, user().gold());
    EXPECT_TRUE(progress().is_bought(1));
}

}  // namespace
