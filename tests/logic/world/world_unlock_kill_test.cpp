// An offline world unlock killed after any of its disk steps: the price and
// the unlock reach the disk in one commit, so the start after the kill finds
// the world open and the gold paid, or the world locked and the gold still
// there; never gold spent on a world that stays locked.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "common_lib/owner/owners.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/save_data.h"
#include "logic/world/world_manager.h"
#include "logic/world_tables_fixture.h"
#include "support/game_settings.h"
#include "support/kill_after_steps.h"
#include "support/resource_dirs.h"

namespace {

constexpr const char* CHILD = "world_unlock_kill_test.DISABLED_child_unlocks_the_second_world_for_gold";

struct world_unlock_kill_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings{R"({"build_mode":"local"})"};

    void SetUp() override { ASSERT_TRUE(kolu_test::load_world_tables(dirs.cache())); }

    static void load_stores() {
        logic::user::save_data::getInstance().load();
        logic::world::save_data::getInstance().load();
    }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    // The second world (index 1, level 2) costs 800 gold.
    static bool second_world_open() { return logic::world::info::world_info_manager::getInstance().did_unlock(1); }
};

// Run by the test below in a process of its own, on its stores.
TEST_F(world_unlock_kill_test, DISABLED_child_unlocks_the_second_world_for_gold) {
    ASSERT_TRUE(kolu_test::take_parent_storage());
    load_stores();
    kolu_test::kill_after_parent_steps();
    ASSERT_TRUE(logic::world::world_manager::getInstance().send_unlock_world(1, 2, false));
    rt::loop::current().step_ms(1);
    kolu_test::die_after_writes();
}

TEST_F(world_unlock_kill_test, a_kill_after_any_step_leaves_the_price_and_the_unlock_together) {
    for (const std::size_t steps : {1u, 2u, 100u}) {
        SCOPED_TRACE("killed after step " + std::to_string(steps));
        common_lib::owner::end_account();
        load_stores();
        user().set_gold(900);
        logic::world::info::world_info_manager::getInstance().reset(true);

        ASSERT_TRUE(kolu_test::child_killed_after_steps(CHILD, steps));
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        load_stores();
        EXPECT_EQ(second_world_open() ? 100 : 900, user().gold());
        if (100 == steps) {
            EXPECT_TRUE(second_world_open()) << "an unlock that ran to its end";
        }
    }
}

}  // namespace
