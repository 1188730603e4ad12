// A logout killed after any of its disk steps: the stores it rewrites for
// the next player reach the disk in one commit, so the start after the kill
// finds the leaving player's stores whole, still named for her, or every
// store emptied; never a user record that names no account beside her
// money and stages, which the next account to log in would take as its own.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "common_lib/owner/owners.h"
#include "logic/game/game_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/save_data.h"
#include "main.h"
#include "support/game_settings.h"
#include "support/kill_after_steps.h"
#include "support/resource_dirs.h"

namespace {

constexpr const char* CHILD = "logout_kill_test.DISABLED_child_logs_out";

struct logout_kill_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings;

    logout_kill_test() { main::install_features(); }

    // What a start reads (the stores this test looks at).
    static void load_stores() {
        logic::user::save_data::getInstance().load();
        logic::stage_data::save_data::getInstance().load();
        logic::world::save_data::getInstance().load();
    }
    static void restart() {
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        load_stores();
    }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    static std::uint32_t stage_star() { return logic::stage_data::info::stage_info_manager::getInstance().get_star(3); }
    static std::uint32_t world_star() { return logic::world::info::world_info_manager::getInstance().get_data(0)->star(); }
};

// Run by the test below in a process of its own, on its stores.
TEST_F(logout_kill_test, DISABLED_child_logs_out) {
    ASSERT_TRUE(kolu_test::take_parent_storage());
    load_stores();
    kolu_test::kill_after_parent_steps();
    logic::game::game_manager::getInstance().logout();
    kolu_test::die_after_writes();
}

TEST_F(logout_kill_test, a_kill_after_any_step_leaves_the_first_players_stores_whole_or_all_emptied) {
    for (const std::size_t steps : {1u, 2u, 3u, 100u}) {
        SCOPED_TRACE("killed after step " + std::to_string(steps));
        restart();
        user().set_uid("first");
        user().set_gold(4321);
        logic::stage_data::info::stage_info_manager::getInstance().get_data(3)->set_info(2645, 3);
        ASSERT_TRUE(logic::stage_data::save_data::getInstance().save());
        logic::world::info::world_info_manager::getInstance().get_data(0)->set_star(3);

        ASSERT_TRUE(kolu_test::child_killed_after_steps(CHILD, steps));
        restart();
        const bool emptied = user().uid().empty();
        EXPECT_EQ(emptied ? 0 : 4321, user().gold());
        EXPECT_EQ(emptied ? 0u : 3u, stage_star());
        EXPECT_EQ(emptied ? 0u : 3u, world_star());
        if (100 == steps) {
            EXPECT_TRUE(emptied) << "a logout that ran to its end";
        }
    }
}

}  // namespace
