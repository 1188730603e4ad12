// Survival levels and the way in: which levels open by their conditions
// (offline at once, online through the server once its level answer came),
// what a level costs and that a purchase is paid exactly once, the entry
// rules and the one-time opening notice.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "loading/loading_manager.h"
#include "logic/event/event_data.h"
#include "logic/game/game_bus.h"
#include "logic/event/event_manager.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/local_data.h"
#include "logic/shop/shop_enum.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/save_data.h"
#include "logic/survival/survival_fixture.h"
#include "support/child_test.h"

namespace {

using logic::shop::shop_enum;
using logic::survival::save_data;

// This environment variable hands the parent's storage directory to the child process. Its
// presence is also what tells the set-up that it runs in the child.
constexpr const char* CHILD_STORAGE = "KOLU_SURVIVAL_KILL_STORAGE";
// The suite and test name must match the test further down exactly, since the child is started by
// this name. GoogleTest skips tests with the DISABLED_ prefix in a normal run, which keeps the
// kill out of the main process.
constexpr const char* CHILD_TEST = "survival_manager_test.DISABLED_child_is_killed_between_the_charge_and_the_level";
// The catalogue's price of each survival level, in rubies.
constexpr double LEVEL_PRICE = 150;

class survival_manager_test : public kolu_test::survival_fixture {
protected:
    void SetUp() override {
        survival_fixture::SetUp();
        // In the child the fresh directory made by the base set-up is swapped for the parent's,
        // and the restart reads the stores from there. Doing this before the base set-up would let
        // that set-up put its own directory back.
        if (const char* dir = std::getenv(CHILD_STORAGE)) {
            rt::file_roots::current().set_storage_dir(dir);
            restart();
        }
    }
    // Level L's conditions: its stage cleared and the best score reached.
    static void meet(std::uint32_t in_level) {
        // The level must have a row in the table, because its stage and score are read from that
        // row.
        const auto* row = logic::survival::local_data::getInstance().get_data_using_level(in_level);
        clear_stage(row->unlock_stage());
        // The best score is only ever raised here, so meeting a low level after a high one does
        // not undo the high one.
        if (my_info().best_score() < row->unlock_survival_score()) my_info().set_best_score(row->unlock_survival_score());
    }
    static void load_stage_table() {
        // Two stages are enough: index 0 serves as an ordinary stage and index 1 as the survival
        // stage that an entry selects.
        logic::stage_data::local_data::getInstance().process_after_load(R"([{"i": 0, "b": 0}, {"i": 1, "b": 2}])", false);
    }
};

TEST_F(survival_manager_test, offline_the_consecutive_levels_that_meet_their_conditions_open_at_once) {
    EXPECT_FALSE(manager().check_open_level()) << "nothing met";
    meet(2);
    meet(3);
    meet(5);
    int refreshes = 0;
    auto sub = manager().on<survival_manager::refresh_event>([&](const auto&) { ++refreshes; });
    // The walk starts above the opened level 1, passes 2 and 3, and ends at 4. Level 5 meets its
    // conditions but is not looked at, since levels open without gaps.
    ASSERT_TRUE(manager().check_open_level());
    EXPECT_EQ(3u, manager().enable_level()) << "level 4 unmet stops the walk before 5";
    EXPECT_EQ(3u, manager().current_level());
    EXPECT_EQ(2, refreshes);
    // One check opens two levels but shows a single popup, which names the highest of them.
    ASSERT_EQ(1, times_shown(survival_manager::POPUP_SURVIVAL_NEW_LEVEL));
    EXPECT_EQ(3, (*last_shown(survival_manager::POPUP_SURVIVAL_NEW_LEVEL))["level"].as_int());
    EXPECT_TRUE((*last_shown(survival_manager::POPUP_SURVIVAL_NEW_LEVEL))["is_open"].as_bool());
    EXPECT_EQ(3, stored(save_data::KEY_ENABLE_LEVEL));
    EXPECT_FALSE(manager().check_open_level());
    EXPECT_TRUE(server_->received().empty());

    EXPECT_FALSE(manager().open_level(2)) << "below the opened level";
    EXPECT_TRUE(manager().open_level(3)) << "the opened level again only shows it again";
    EXPECT_EQ(2, times_shown(survival_manager::POPUP_SURVIVAL_NEW_LEVEL));
}

TEST_F(survival_manager_test, logged_in_levels_open_only_through_the_server_after_its_level_answer) {
    log_in("u1");
    // The record is set on the server after the log-in, so the client learns of level 2 only from
    // the level answer requested below.
    players_.survival().set_record("u1", {.current_level = 2, .enable_level = 2});
    meet(2);
    meet(3);
    meet(4);
    EXPECT_FALSE(manager().check_open_level()) << "before the level answer";
    EXPECT_TRUE(server_->received("survival_open_level_req").empty());

    ASSERT_TRUE(link().send_get_level_req());
    // The answer brings level 2, the check that follows finds 3 and 4 met, and the client asks for
    // the top one. That is why a single request with level 4 is expected and not one for each
    // level.
    ASSERT_TRUE(pump([] { return 4u == manager().enable_level(); })) << "the level answer opens the check once";
    const auto& open = server_->received("survival_open_level_req");
    ASSERT_EQ(1u, open.size());
    EXPECT_EQ("4", open[0].field("level").value_or(""));
    EXPECT_EQ("7", open[0].field("db_idx").value_or(""));
    EXPECT_EQ(4u, manager().current_level());
    EXPECT_EQ(1, times_shown(survival_manager::POPUP_SURVIVAL_NEW_LEVEL));
    EXPECT_EQ(4, players_.survival().of("u1").enable_level);
}

TEST_F(survival_manager_test, a_level_costs_the_levels_between_at_the_price_in_force) {
    // Both the chosen and the opened level become 3, so the price of level 6 covers levels 4, 5
    // and 6: 3 * 150 = 450.
    manager().load_level_info(3, 3);
    const auto cost = manager().calc_buy_level_cost(6);
    EXPECT_EQ(shop_enum::PAY_TYPE_RUBY, cost.pay_type());
    EXPECT_EQ(3 * LEVEL_PRICE, cost.cost());
    EXPECT_EQ(3 * LEVEL_PRICE, cost.price());
    // A level that is already open leaves nothing to pay for.
    EXPECT_EQ(0, manager().calc_buy_level_cost(3).price());
    // The difference between the two totals is what level 9 adds by itself, and it is 0.
    EXPECT_EQ(0, manager().calc_buy_level_cost(9).price() - manager().calc_buy_level_cost(8).price())
        << "a level without goods costs nothing";

    // A sale of 100 percent on all survival levels is put in force. It separates the two amounts:
    // cost stays at the full 2 * 150 = 300 for levels 4 and 5, and price, which is what gets
    // charged, drops to 0.
    logic::event::event_manager::getInstance().push(std::make_shared<const logic::event::event_data>(
        to_number(shop_enum::TYPE_SURVIVAL_LV_ALL), shop_enum::PROMOTION_TYPE_SALE, 100, 0, 60));
    const auto sale = manager().calc_buy_level_cost(5);
    EXPECT_EQ(2 * LEVEL_PRICE, sale.cost());
    EXPECT_EQ(0, sale.price()) << "a full sale charges nothing";
}

TEST_F(survival_manager_test, offline_a_purchase_charges_the_price_once_and_a_short_balance_nothing) {
    user().set_ruby(400);
    // Going from level 1 to 3 buys two levels, so 400 - 300 leaves 100. The repeat finds level 3
    // open and costs nothing, which is why it succeeds with a balance below the first price.
    ASSERT_TRUE(link().send_buy_level_req(3));
    EXPECT_EQ(100, user().ruby());
    EXPECT_EQ(3u, manager().enable_level());
    EXPECT_EQ(std::vector<unsigned>{survival_manager::POPUP_SURVIVAL_LEVEL_DETAIL}, hidden_);
    ASSERT_TRUE(link().send_buy_level_req(3)) << "the same purchase again";
    EXPECT_EQ(100, user().ruby()) << "charges nothing more";

    // Level 4 costs 150 and only 100 is left, so the purchase fails before the balance or the
    // level is touched.
    EXPECT_FALSE(link().send_buy_level_req(4));
    EXPECT_EQ(1, failed_buys_);
    EXPECT_EQ(100, user().ruby());
    EXPECT_EQ(3u, manager().enable_level());

    // Reading the stores again shows that the new balance and the new level were both saved.
    restart();
    EXPECT_EQ(100, user().ruby());
    EXPECT_EQ(3u, manager().enable_level());
    EXPECT_TRUE(server_->received().empty());
}

TEST_F(survival_manager_test, online_the_server_charges_once_even_when_the_purchase_is_sent_again) {
    log_in("u1");
    ASSERT_TRUE(link().send_buy_level_req(2));
    EXPECT_FALSE(link().send_buy_level_req(2)) << "one purchase at a time";
    // The level opens with the purchase answer, but the client's rubies follow only with the
    // player record fetched after it. Hence the separate wait for 350, which is 500 - 150.
    ASSERT_TRUE(pump([] { return 2u == manager().enable_level(); }));
    EXPECT_FALSE(link().is_buying());
    EXPECT_EQ("350", players_.find("u1")->progress.ruby);
    ASSERT_TRUE(pump([] { return 350 == user().ruby(); })) << "the player record is asked for again";
    EXPECT_EQ(std::vector<unsigned>{survival_manager::POPUP_SURVIVAL_LEVEL_DETAIL}, hidden_);

    // A resend of a purchase the server already booked.
    ASSERT_TRUE(link().send_buy_level_req(2));
    // The request is noted by the server before its answer is handled, so the wait also needs the
    // purchase to be over; otherwise the checks below could run too early.
    ASSERT_TRUE(pump([this] { return 2u == server_->received("survival_buy_level_req").size() && !link().is_buying(); }));
    EXPECT_EQ("350", players_.find("u1")->progress.ruby);
    EXPECT_EQ(1, players_.survival().purchases());

    // Refused: the error popup and the failure event.
    ASSERT_TRUE(link().send_buy_level_req(8));
    // Levels 3 to 6 alone would cost 4 * 150 = 600, more than the 350 rubies that are left, so
    // level 8 is out of reach.
    ASSERT_TRUE(pump([this] { return 1 == failed_buys_; }));
    EXPECT_EQ(1u, popups_.size());
    EXPECT_EQ(2u, manager().enable_level());
}

// Run by the test below in a process of its own: the rubies are taken and
// the process killed before the level has opened.
TEST_F(survival_manager_test, DISABLED_child_is_killed_between_the_charge_and_the_level) {
    // Without the variable the test ends here, before the listener that kills the process exists.
    ASSERT_NE(nullptr, std::getenv(CHILD_STORAGE));
    user().set_ruby(400);
    // The 400 rubies must be on disk before the purchase starts, because they are the balance the
    // parent expects to find afterwards.
    rt::local_store::wait_for_writes();
    // The listener is added after the balance was set, so that change does not trigger it; the
    // next ruby event is the charge. It waits for pending writes before the kill, so a charge
    // saved without its level would really be on disk and show up in the parent. SIGKILL cannot be
    // caught, so nothing gets a chance to tidy up.
    auto killer = user().listen(logic::user::user_data::EVENT_REFRESH_RUBY, [](const rt::payload&) {
        rt::local_store::wait_for_writes();
        ::kill(::getpid(), SIGKILL);
    });
    link().send_buy_level_req(2);
    ADD_FAILURE() << "the purchase ran to its end";
}

TEST_F(survival_manager_test, a_kill_in_the_middle_of_an_offline_purchase_neither_charges_nor_opens) {
    // The child works in this test's own storage directory, so whatever it wrote before dying is
    // what the restart below reads.
    const int status =
        kolu_test::run_child_test(CHILD_TEST, CHILD_STORAGE, rt::file_roots::current().storage_dir().string());
    // Death by SIGKILL proves that the child got as far as the charge. A normal exit would mean
    // that an assertion failed or that the purchase ran through, and the checks below would then
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;
    // The objects in this process know nothing of the child's writes, so the stores have to be
    // read again first.
    restart();
    EXPECT_EQ(400, user().ruby());
    EXPECT_EQ(1u, manager().enable_level());
    ASSERT_TRUE(link().send_buy_level_req(2)) << "bought again after the restart";
    // The level is paid once in total: 400 - 150 = 250.
    EXPECT_EQ(250, user().ruby());
    EXPECT_EQ(2u, manager().enable_level());
}

TEST_F(survival_manager_test, offline_entry_is_at_once_and_online_waits_for_a_running_season) {
    std::vector<rt::payload> starts;
    auto sub = catch_bus(logic::game::game_enum::EVENT_START, starts);
    EXPECT_FALSE(manager().check_enter()) << "no survival stage in the table";
    load_stage_table();
    // A negative remaining time means the season is over, and offline that must not hold the
    // player back.
    manager().set_remain_time(-5);
    EXPECT_TRUE(manager().check_enter());
    EXPECT_EQ(1u, starts.size()) << "offline whatever the season holds";
    EXPECT_EQ(1, logic::stage_data::stage_data_manager::getInstance().current_stage()->index());
    EXPECT_TRUE(server_->received().empty());

    log_in("u1");
    // Online, true means that the question about the season went out, not that the stage starts.
    // With 0 minutes left the answer ends in the notice, and the number of starts stays at 1.
    players_.survival().set_remain_minutes(0);
    EXPECT_TRUE(manager().check_enter());
    ASSERT_TRUE(pump([] { return 0 == manager().remain_time(); }));
    EXPECT_EQ(1u, starts.size());
    ASSERT_EQ(1, times_shown(survival_manager::POPUP_SURVIVAL_COMMON)) << "the season is being settled";
    EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_SURVIVAL_RESETTING_LEAGUE), (*last_shown(survival_manager::POPUP_SURVIVAL_COMMON))["str"].as_text());

    players_.survival().set_remain_minutes(90);
    EXPECT_TRUE(manager().check_enter());
    EXPECT_TRUE(manager().check_enter()) << "a second call before the answer";
    // Three questions have gone out by now: one for the settled season and two for the running
    // one. Both calls ask, but they share a single entry.
    ASSERT_TRUE(pump([this] { return 3u == server_->received("survival_get_end_time_req").size(); }));
    ASSERT_TRUE(pump([&] { return 2u == starts.size(); }));
    // The extra time lets the second answer come in, so that an entry made by it would be counted
    // as a third start.
    loop_.step_ms(100);
    EXPECT_EQ(90, manager().remain_time());
    EXPECT_EQ(2u, starts.size()) << "the first answer enters once";
}

// Online the icon's wait for the season is shown by the loading circle; a
// stage started meanwhile (a story's, here) keeps its way: the answer
// arriving after it makes no survival entry. A refused answer ends the
// wait too, and a later end-time answer (the lobby's) enters nothing.
TEST_F(survival_manager_test, online_the_wait_for_the_season_shows_the_circle_and_a_stage_started_meanwhile_keeps_its_way) {
    std::vector<rt::payload> starts;
    auto sub = catch_bus(logic::game::game_enum::EVENT_START, starts);
    load_stage_table();
    log_in("u1");
    players_.survival().set_remain_minutes(90);
    // The circle object may not exist yet, so it is tested before it is asked whether it blocks.
    auto circle_up = [] {
        const auto& circle = loading::loading_manager::getInstance().circle();
        return circle && circle->blocking();
    };
    EXPECT_TRUE(manager().check_enter());
    EXPECT_TRUE(circle_up()) << "the wait shows";
    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    stages.set_current_stage(logic::stage_data::local_data::getInstance().get_data_using_index(0));
    // This stands for a stage started from elsewhere: it selects index 0, sends the start event
    // itself and so accounts for the one start counted below. The event also ends the wait, which
    // takes the circle down at once.
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_START);
    EXPECT_FALSE(circle_up());
    // The late answer still updates the remaining time; it is only the entry that no longer
    // happens.
    ASSERT_TRUE(pump([] { return 90 == manager().remain_time(); }));
    loop_.step_ms(100);
    EXPECT_EQ(1u, starts.size()) << "the story's start only";
    EXPECT_EQ(0, stages.current_stage()->index()) << "still the story's stage";

    // The answer is well formed up to its value, as "soon" is not a number. It is queued before
    // the tap so that the next question receives it.
    server_->queue_answer("survival_get_end_time_req", kolu_test::game_server_answer::enciphered("0|soon"));
    EXPECT_TRUE(manager().check_enter());
    ASSERT_TRUE(pump([&] { return !circle_up(); })) << "a refused answer ends the wait";
    // This question is sent directly and not by a tap on the icon, so its valid answer of 90
    // minutes finds no wait to finish.
    ASSERT_TRUE(link().send_get_end_time_req());
    ASSERT_TRUE(pump([this] { return 3u == server_->received("survival_get_end_time_req").size(); }));
    loop_.step_ms(100);
    EXPECT_EQ(1u, starts.size());
    EXPECT_EQ(0, stages.current_stage()->index());
}

TEST_F(survival_manager_test, the_opening_notice_shows_once_after_its_stage_and_never_after_a_tap_on_the_icon) {
    // The stage that opens the mode comes from the reward table: the row's s is 30, so clearing
    // stage 30 is what the check waits for.
    logic::reward::local_data::getInstance().process_after_load(R"([{"s": 30, "g1": 10, "c1": 0}])", false);
    auto& helps = logic::help::help_manager::getInstance();
    EXPECT_FALSE(manager().check_show_first_open()) << "stage 30 not cleared";
    clear_stage(30);
    ASSERT_TRUE(manager().check_show_first_open());
    // Showing the notice leaves this help entry behind, and the entry is what makes the next check
    // return false.
    EXPECT_TRUE(helps.is_exist(logic::help::help_enum::TYPE_OPEN_SURVIVAL_MODE));
    EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_SURVIVAL_MODE_OPEN), (*last_shown(survival_manager::POPUP_SURVIVAL_COMMON))["str"].as_text());
    EXPECT_FALSE(manager().check_show_first_open());

    // The reset removes the entry of the notice, so the tap on the icon alone has to hold it back.
    // The popup count stays at the 1 from before.
    helps.reset();
    helps.push_data(logic::help::help_enum::TYPE_CLICK_SURVIVAL_ICON, false, false);
    EXPECT_FALSE(manager().check_show_first_open());
    EXPECT_EQ(1, times_shown(survival_manager::POPUP_SURVIVAL_COMMON));
}

}  // namespace
