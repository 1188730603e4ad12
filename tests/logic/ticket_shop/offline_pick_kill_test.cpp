// A kill in the middle of an offline spin: the tickets paid and the prize
// reach the disk in one store commit, so a start after the kill finds
// neither (killed between the charge and the prize) or both, once (killed
// after the commit), never tickets spent for nothing.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common_lib/owner/owners.h"
#include "logic/message/message_fixture.h"
#include "logic/ticket_shop/connect_manager.h"
#include "logic/ticket_shop/local_data.h"
#include "runtime/io/file_roots.h"
#include "support/child_test.h"

namespace {

using logic::ticket_shop::connect_manager;

constexpr const char* CHILD_STORAGE = "KOLU_TICKET_KILL_STORAGE";
constexpr const char* CHILD_MOMENT = "KOLU_TICKET_KILL_MOMENT";
constexpr const char* CHILD_TEST = "offline_pick_kill_test.DISABLED_child_is_killed_in_a_spin";

class offline_pick_kill_test : public kolu_test::message_fixture {
protected:
    void SetUp() override {
        message_fixture::SetUp();
        // One prize: 500 gold.
        ASSERT_TRUE(logic::ticket_shop::local_data::getInstance().load_using_server({"0", "0", "0", "500", "10000"}));
    }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    // What the next start finds.
    static void restart() {
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        read_stores();
    }
    // The child's run with the stores of this test; true when it was killed.
    bool run_child(const std::string& in_moment) {
        rt::local_store::wait_for_writes();
        const int status = kolu_test::run_child_test(
            CHILD_TEST, {{CHILD_STORAGE, rt::file_roots::current().storage_dir().string()}, {CHILD_MOMENT, in_moment}});
        return WIFSIGNALED(status) && SIGKILL == WTERMSIG(status);
    }
};

void die() {
    rt::local_store::wait_for_writes();
    ::kill(::getpid(), SIGKILL);
}

// Run by the tests below in a process of their own, on their stores:
// "between" dies as the player record takes the price, before the prize
// is made; "after" dies as the spin announces its prize.
TEST_F(offline_pick_kill_test, DISABLED_child_is_killed_in_a_spin) {
    const char* dir = std::getenv(CHILD_STORAGE);
    const char* moment = std::getenv(CHILD_MOMENT);
    ASSERT_TRUE(dir && moment);
    rt::file_roots::current().set_storage_dir(dir);
    restart();
    rt::subscription on_charge;
    rt::subscription on_prize;
    if (std::string("between") == moment)
        on_charge = user().add_listener(logic::user::user_data::EVENT_REFRESH_TICKET, [](rt::event&) { die(); });
    else
        on_prize = connect_manager::getInstance().on<connect_manager::pick_event>([](const auto&) { die(); });
    connect_manager::getInstance().send_pick(true);
    ADD_FAILURE() << "the spin ran to its end";
}

TEST_F(offline_pick_kill_test, a_kill_between_the_charge_and_the_prize_keeps_the_tickets_and_gives_no_prize) {
    user().set_ticket(10);
    ASSERT_TRUE(run_child("between"));
    restart();
    EXPECT_EQ(10, user().ticket());
    EXPECT_TRUE(box().data().empty());
}

TEST_F(offline_pick_kill_test, a_kill_after_the_spin_keeps_the_prize_and_charges_once) {
    user().set_ticket(10);
    ASSERT_TRUE(run_child("after"));
    restart();
    EXPECT_EQ(0, user().ticket());
    ASSERT_EQ(1u, box().data().size());
    EXPECT_EQ(500u, box().data()[0].count());
}

}  // namespace
