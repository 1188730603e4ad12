// A player leaves (logout or account change) and the next one starts: the
// first player's hearts, gold, stars, best scores, costume progress, help
// flags and queued popups are gone from memory and from the device.
#include <gtest/gtest.h>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_manager.h"
#include "logic/heart/save_data.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/save_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/save_data.h"
#include "main.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popup/popup_queue.h"

namespace {

using logic::help::help_type;

struct account_change_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings;

    account_change_test() { main::install_features(); }

    // What the next start-up reads before the first screen: every store.
    static void load_stores() {
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
        logic::heart::save_data::getInstance().load();
        logic::stage_data::save_data::getInstance().load();
        logic::help::save_data::getInstance().load();
        logic::world::save_data::getInstance().load();
    }
};

TEST_F(account_change_test, nothing_of_the_first_player_shows_for_the_next_one) {
    load_stores();
    // The first player plays offline and keeps it all on the device.
    auto& user = logic::user::user_data::getInstance();
    user.set_uid("first");
    user.set_gold(4321);
    auto& hearts = logic::heart::heart_manager::getInstance();
    const std::uint32_t full_hearts = hearts.heart();
    ASSERT_TRUE(hearts.use_heart_local(5));
    auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
    stages.get_data(3)->set_info(2645, 3);
    auto& worlds = logic::world::info::world_info_manager::getInstance();
    worlds.get_data(1)->set_star(3);
    auto& sets = logic::dress_room::full_set::info::full_set_info_manager::getInstance();
    ASSERT_TRUE(sets.set_exp(1, 500));
    ASSERT_TRUE(logic::dress_room::full_set::full_set_manager::getInstance().set_trial(2));
    logic::help::help_manager::getInstance().push_data(help_type{25}, true, false);
    ui::popup::popup_queue::getInstance().push(ui::popup::popup_queue::TYPE_COMMON_POPUP);
    logic::game::save_data::getInstance().set_did_show_prologue(true);
    ASSERT_TRUE(logic::user::save_data::getInstance().save());
    ASSERT_TRUE(logic::stage_data::save_data::getInstance().save());
    ASSERT_TRUE(logic::world::save_data::getInstance().save());

    logic::game::game_manager::getInstance().logout();
    load_stores();

    EXPECT_EQ(logic::user::user_data::getInstance().uid(), "");
    EXPECT_EQ(logic::user::user_data::getInstance().gold(), 0);
    EXPECT_EQ(logic::heart::heart_manager::getInstance().heart(), full_hearts);
    auto& next_stages = logic::stage_data::info::stage_info_manager::getInstance();
    EXPECT_EQ(next_stages.get_data(3)->star(), 0u);
    EXPECT_EQ(next_stages.get_data(3)->best_score(), 0u);
    EXPECT_EQ(logic::world::info::world_info_manager::getInstance().get_data(1)->star(), 0u);
    EXPECT_EQ(logic::dress_room::full_set::info::full_set_info_manager::getInstance().get_exp(1), 0);
    EXPECT_FALSE(logic::dress_room::full_set::full_set_manager::getInstance().is_trial_full_set());
    EXPECT_FALSE(logic::help::help_manager::getInstance().is_exist(help_type{25}));
    EXPECT_FALSE(ui::popup::popup_queue::getInstance().pop()) << "no popup of the first player waits";
    EXPECT_FALSE(logic::game::save_data::getInstance().did_show_prologue());
}

}  // namespace
