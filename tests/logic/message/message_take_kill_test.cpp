// An offline take of a gift killed after any of its disk steps: the message
// leaves the stored box and its gold is paid in one commit, so the start
// after the kill finds the gift waiting and the gold unpaid, or the gift
// gone and the gold paid; never a gift lost unpaid, never paid twice.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "common_lib/owner/owners.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_fixture.h"
#include "logic/reward/reward_manager.h"
#include "logic/user/user_data.h"
#include "support/kill_after_steps.h"

namespace {

constexpr const char* CHILD = "message_take_kill_test.DISABLED_child_takes_the_gift";

class message_take_kill_test : public kolu_test::message_fixture {
protected:
    static void restart() {
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        read_stores();
    }
    static double gold() { return logic::user::user_data::getInstance().gold(); }
};

// Run by the test below in a process of its own, on its stores.
TEST_F(message_take_kill_test, DISABLED_child_takes_the_gift) {
    ASSERT_TRUE(kolu_test::take_parent_storage());
    restart();
    ASSERT_EQ(1u, box().total_size());
    const logic::message::data::message_data gift = box().data()[0];
    kolu_test::kill_after_parent_steps();
    logic::message::connect_manager::getInstance().send_take_message_req(gift.index(), gift.sender());
    kolu_test::die_after_writes();
}

TEST_F(message_take_kill_test, a_kill_after_any_step_leaves_the_gift_or_its_gold) {
    for (const std::size_t steps : {1u, 2u, 100u}) {
        SCOPED_TRACE("killed after step " + std::to_string(steps));
        restart();
        logic::user::user_data::getInstance().set_gold(0);
        logic::reward::reward_manager::getInstance().take_reward(reward_enum::TYPE_GOLD, 300, false);
        ASSERT_EQ(1u, box().total_size());

        ASSERT_TRUE(kolu_test::child_killed_after_steps(CHILD, steps));
        restart();
        const bool taken = box().data().empty();
        EXPECT_EQ(taken ? 300 : 0, gold());
        if (100 == steps) {
            EXPECT_TRUE(taken) << "a take that ran to its end";
        }
    }
}

}  // namespace
