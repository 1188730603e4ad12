// Screenshots of the world map as a player sees it, to look at: worlds 1,
// 4 and 8 with their tiles, clips, buttons, the HUD and the stat bar, and
// a row of stage buttons with stars won and rewards still to win.
#include <gtest/gtest.h>

#include "logic/enums.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "stages/world/reward_rows.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/map/map_abstract.h"

namespace world_test {
namespace {

struct worldmap_look_test : world_fixture {
    // Puts the middle of the world's map in view and waits for its tiles.
    void look_at(int in_level) {
        auto* world_map = map();
        auto* shown = world_map->get_map_using_world_level(in_level);
        ASSERT_NE(shown, nullptr);
        const double middle = (shown->top_y() + shown->bottom_y()) / 2;
        world_map->set_y(-(middle - logic::enums::HEIGHT / 2));
        world_map->force_culling();
        ASSERT_TRUE(frames_until([world_map] { return 0 == world_map->bg_loading_count(); }));
        frames(30);
    }
};

TEST_F(worldmap_look_test, worlds_one_four_and_eight_look_finished) {
    ASSERT_TRUE(load_tables());
    ASSERT_TRUE(load_shipped_reward_table(dirs_.cache()));
    open();
    ASSERT_TRUE(frames_until([] { return 0 == map()->bg_loading_count(); }));
    frames(30);
    save_shot("worldmap_world1.png");
    look_at(4);
    EXPECT_GE(map()->get_map_using_world_level(4)->held_bg_count(), 1u);
    save_shot("worldmap_world4.png");
    look_at(8);
    save_shot("worldmap_world8.png");
}

TEST_F(worldmap_look_test, a_row_of_buttons_with_stars_and_rewards_looks_finished) {
    using logic::reward::reward_enum;
    ASSERT_TRUE(load_tables());
    set_reward_rows({{2, reward_enum::TYPE_GOLD},
                     {3, reward_enum::TYPE_ITEM_THUNDER},
                     {5, reward_enum::TYPE_GOLD},
                     {6, reward_enum::TYPE_ITEM_TIME_STOP},
                     {8, reward_enum::TYPE_RUBY},
                     {10, reward_enum::TYPE_ITEM_MAGIC_DICE},
                     {12, reward_enum::TYPE_HEART},
                     {13, reward_enum::TYPE_OPEN_CARD_SHOP}});
    auto& records = logic::stage_data::info::stage_info_manager::getInstance();
    const std::uint32_t stars[] = {3, 2, 1, 3};
    for (std::uint32_t level = 1; level <= 4; ++level) records.get_data_using_level(level, 0)->set_info(100, stars[level - 1]);
    open();
    ASSERT_TRUE(frames_until([] { return 0 == map()->bg_loading_count(); }));
    frames(30);
    save_shot("worldmap_stage_rewards.png");
}

}  // namespace
}  // namespace world_test
