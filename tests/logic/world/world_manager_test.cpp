/*
 * Checks the world manager singleton on the two-world sample tables: the wall texture it picks,
 * the world it finds for a stage level, how an offline unlock is paid, and when the map layers
 * hide. The fixture loads the tables before each test and counts unlock events on the game bus. An
 * unlock has two phases, a check inside the call and the payment on a later loop step, so those
 * tests step the loop between their checks. The sixth-world test swaps in tables of its own.
 */
#include "logic/world/world_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world_tables_fixture.h"
#include "runtime/display/container.h"
#include "support/app/game_screens.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using logic::world::world_manager;
using logic::lang::text_of;

struct world_manager_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings{R"({"build_mode":"local"})"};
    world_manager& worlds = world_manager::getInstance();
    logic::world::info::world_info_manager& records = logic::world::info::world_info_manager::getInstance();
    logic::user::user_data& user = logic::user::user_data::getInstance();
    int unlock_events = 0;
    // Declared after the counter it raises, so it is destroyed before it.
    rt::subscription unlock_sub = logic::game::game_bus::getInstance().add_listener(
        world_manager::EVENT_UNLOCK_WORLD, [this](rt::event&) { ++unlock_events; });

    // A fatal failure here skips the test body, so no test runs on tables that did not load.
    void SetUp() override { ASSERT_TRUE(kolu_test::load_world_tables(dirs.cache())); }
};

TEST_F(world_manager_test, walls_follow_the_world_survival_level_and_the_fever_cycle) {
    worlds.reset();
    EXPECT_EQ(worlds.current_world()->index(), 0);
    EXPECT_EQ(worlds.wall_texture_name(), "tile/etc/tile_wall_c1");
    // The argument is a world index, not a level: index 1 is second on the path 0 → 1, so its
    // level is 2 and its wall c2.
    worlds.set_current_world_info(1);
    EXPECT_EQ(worlds.current_world_level(), 2);
    EXPECT_EQ(worlds.wall_texture_name(), "tile/etc/tile_wall_c2");
    // An index with no world clears the current world, and the wall falls back to c1 instead of
    // staying at c2.
    worlds.set_current_world_info(7);
    EXPECT_EQ(worlds.current_world(), nullptr);
    EXPECT_EQ(worlds.current_world_level(), -1);
    EXPECT_EQ(worlds.wall_texture_name(), "tile/etc/tile_wall_c1");

    // Levels 1 and 4 use the ordinary wall names and 5 has its own; 6 and 0 both give surv2, so 0
    // does not fall back to the first wall.
    const std::pair<std::uint32_t, const char*> survival[] = {
        {1, "tile/etc/tile_wall_c1"}, {4, "tile/etc/tile_wall_c4"}, {5, "tile/etc/tile_surv1"},
        {6, "tile/etc/tile_surv2"}, {0, "tile/etc/tile_surv2"}};
    for (const auto& [level, name] : survival) {
        worlds.refresh_survival_wall_texture_name(level);
        EXPECT_EQ(worlds.wall_texture_name(), name) << level;
    }
    // Each call moves one name on; the fifth, at i = 4, comes round to f1 again.
    std::vector<std::string> fevers;
    for (int i = 0; i < 5; ++i) {
        worlds.set_fever_wall_texture_name();
        fevers.push_back(worlds.wall_texture_name());
    }
    EXPECT_EQ(fevers, (std::vector<std::string>{"tile/etc/tile_wall_f1", "tile/etc/tile_wall_f2",
                                                "tile/etc/tile_wall_f3", "tile/etc/tile_wall_f4",
                                                "tile/etc/tile_wall_f1"}));
}

TEST_F(world_manager_test, the_sixth_world_walls_depend_on_its_boss_stage) {
    kolu_test::world_tables tables;
    tables.all_world = R"({"data": [{"index": 0, "next": "1"}, {"index": 1, "next": "2"}, {"index": 2, "next": "3"},
                                    {"index": 3, "next": "4"}, {"index": 4, "next": "5"}, {"index": 5}]})";
    // The first links end at 102, which makes it the boss, while 101 is an ordinary stage. Both
    // come from the sample stage table loaded in SetUp.
    tables.world = R"([{"i": 5, "data": [{"index": 101, "next": "102"}, {"index": 102}]}])";
    logic::all_world::local_data::getInstance().reset_data();
    kolu_test::resource_dirs::write(dirs.cache() / "data/kolly_all_world.json", tables.all_world);
    ASSERT_TRUE(kolu_test::load_table(logic::all_world::local_data::getInstance()));
    logic::world::local_data::getInstance().reset_load();
    logic::world::local_data::getInstance().process_after_load(tables.world, false);

    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    stages.set_current_stage(nullptr);
    // Puts the wall at c1 first, so the check below can tell a kept name from a newly chosen one.
    worlds.set_current_world_info(0);
    worlds.set_current_world_info(5);
    EXPECT_FALSE(worlds.refresh_wall_texture_name()) << "no current stage: the name stays";
    EXPECT_EQ(worlds.wall_texture_name(), "tile/etc/tile_wall_c1");
    stages.set_current_stage(logic::stage_data::local_data::getInstance().get_data_using_index(102));
    worlds.set_current_world_info(5);
    EXPECT_EQ(worlds.wall_texture_name(), "tile/etc/tile_surv2");
    stages.set_current_stage(logic::stage_data::local_data::getInstance().get_data_using_index(101));
    worlds.set_current_world_info(5);
    EXPECT_EQ(worlds.wall_texture_name(), "tile/etc/tile_surv1");
}

TEST_F(world_manager_test, an_offline_unlock_checks_first_then_takes_the_price_and_unlocks_together) {
    logic::lang::lang_manager::getInstance().set_lang(0);
    // With an empty text the message comparisons below would prove nothing.
    ASSERT_FALSE(text_of(logic::lang::lang_enum::TXT_NOT_ENOUGH_MONEY).empty());
    std::vector<std::string> messages;
    logic::Session::getInstance().set_error_popup(
        [&](const std::string& in_text, std::function<void()>) { messages.push_back(in_text); });
    int failures = 0;
    const auto count_failure = [&] { ++failures; };
    // 12 rubies cover one forced unlock at 10 but not a second; 700 gold is short of the 800 that
    // world 1 costs.
    user.set_ruby(12);
    user.set_gold(700);
    EXPECT_EQ(world_manager::force_unlock_price(2), 10u) << "desktop builds count as Android";
    EXPECT_FALSE(world_manager::force_unlock_price(5)) << "no entry goods beyond level 4";

    // The third argument chooses the price: false charges the world's gold, true the forced price
    // in rubies.
    EXPECT_FALSE(worlds.send_unlock_world(1, 2, false, count_failure)) << "800 gold needed";
    EXPECT_EQ(messages, std::vector<std::string>{text_of(logic::lang::lang_enum::TXT_NOT_ENOUGH_MONEY)});
    EXPECT_FALSE(worlds.send_unlock_world(1, 5, true)) << "a level without a forced price is refused";
    EXPECT_FALSE(worlds.send_unlock_world(1, 3, true)) << "no world has level 3: nothing is taken";
    EXPECT_FALSE(worlds.send_unlock_world(9, 2, true)) << "no such world";
    EXPECT_EQ(user.ruby(), 12);
    EXPECT_EQ(messages.size(), 1u) << "only a shortage is told";

    EXPECT_TRUE(worlds.send_unlock_world(1, 2, true, count_failure));
    EXPECT_EQ(user.ruby(), 12) << "nothing changes before the unlock";
    EXPECT_EQ(unlock_events, 0);
    // The accepted unlock waits for this step, which takes 12 - 10 = 2 rubies, opens the world and
    // raises one event.
    rt::loop::current().step_ms(1);
    EXPECT_EQ(user.ruby(), 2);
    EXPECT_TRUE(records.did_unlock(1));
    EXPECT_EQ(unlock_events, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(worlds.send_unlock_world(1, 2, true, count_failure)) << "2 rubies left";
    EXPECT_EQ(messages.back(), text_of(logic::lang::lang_enum::TXT_NOT_ENOUGH_RUBY));
    EXPECT_EQ(failures, 0) << "a refusal at once is the false answer";

    EXPECT_FALSE(worlds.unlock_success(7));
    EXPECT_EQ(unlock_events, 1);
}

TEST_F(world_manager_test, an_offline_unlock_whose_price_is_gone_by_its_turn_tells_the_caller) {
    int failures = 0;
    user.set_gold(900);
    // 900 gold covers the 800, so the call answers true. The price is checked again on the loop
    // step, where 100 is too little, and by then only the callback can report the refusal.
    ASSERT_TRUE(worlds.send_unlock_world(1, 2, false, [&] { ++failures; }));
    user.set_gold(100);  // spent meanwhile
    rt::loop::current().step_ms(1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(user.gold(), 100);
    EXPECT_FALSE(records.did_unlock(1));
    EXPECT_EQ(unlock_events, 0);
}

TEST_F(world_manager_test, the_world_of_a_stage_level) {
    EXPECT_EQ(worlds.get_world_data_using_stage_level(1)->index(), 0);
    // Stage levels run on from one world to the next: 4 still belongs to world 0, and 6 lies in
    // world 1.
    EXPECT_EQ(worlds.get_world_data_using_stage_level(4)->index(), 0);
    EXPECT_EQ(worlds.get_world_data_using_stage_level(6)->index(), 1);
    EXPECT_EQ(worlds.get_world_data_using_stage_level(7), nullptr) << "not numbered";
    EXPECT_EQ(worlds.get_world_connect_data(1)->index(), 1);
}

TEST_F(world_manager_test, the_map_layers_hide_behind_the_first_popup_and_show_after_the_last) {
    kolu_test::game_screens phone;
    phone.add_screens();
    ASSERT_TRUE(phone.screens()->change_stage(common_lib::stage::stage_enum::ID_WORLD));
    for (int i = 0; i < 5; ++i) phone.frame();
    std::vector<std::shared_ptr<rt::container>> layers;
    // The manager gets plain pointers to these layers, so this vector has to own them while the
    // scene is set.
    for (unsigned i = 0; i < world_manager::SCENE_MAX; ++i) layers.push_back(std::make_shared<rt::container>());
    worlds.set_worldmap_scene([&layers](unsigned in_layer) { return layers.at(in_layer).get(); });
    const auto visible_layers = [&] {
        int count = 0;
        for (const auto& layer : layers) count += layer->visible();
        return count;
    };

    // Hides and shows are counted, and only the steps 0 → 1 and 1 → 0 touch the layers and answer
    // true. Two hides therefore need two shows.
    EXPECT_TRUE(worlds.hide_worldmap_obj());
    EXPECT_EQ(visible_layers(), 1) << "only the background stays";
    EXPECT_FALSE(worlds.hide_worldmap_obj());
    EXPECT_FALSE(worlds.show_worldmap_obj());
    EXPECT_EQ(visible_layers(), 1) << "one popup is still open";
    EXPECT_TRUE(worlds.show_worldmap_obj());
    EXPECT_EQ(visible_layers(), 10);
    EXPECT_FALSE(worlds.show_worldmap_obj()) << "the count stays at 0";
    EXPECT_TRUE(worlds.hide_worldmap_obj()) << "so the next popup hides them again";
    // Also replaces the callback that refers to the local layers before they go out of scope.
    worlds.set_worldmap_scene({});
    EXPECT_FALSE(worlds.show_worldmap_obj()) << "no map: the count comes back without showing";
}

}  // namespace
