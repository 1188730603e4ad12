// Screenshots of the world map as a player sees it, to look at: worlds 1,
// 4 and 8 with their tiles, clips, buttons, the HUD and the stat bar, and
// a row of stage buttons with stars won and rewards still to win.
#include <gtest/gtest.h>

#include <cstdlib>

#include "logic/enums.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "stages/world/reward_rows.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/util/util_scroll.h"
#include "stages/world/worldmap/map/deco/deco.h"
#include "ui/popup/gpu/popup_manager.h"
#include "stages/world/stage_world.h"
#include "runtime/skeleton/skeleton_clock.h"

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

// The map's two ends on the README's phone: past the last stage the road
// ends under its button, not under the stat bar; and no decoration of any
// world swings out past the screen's sides.
struct worldmap_small_phone_look_test : world_fixture {
    worldmap_small_phone_look_test() : world_fixture(384, 683) {}
    // The map at that scroll end with its pictures loaded.
    void show_end(double in_y) {
        map()->set_y(in_y);
        map()->force_culling();
        ASSERT_TRUE(frames_until([] { return 0 == map()->bg_loading_count(); }));
        frames(30);
    }
};

TEST_F(worldmap_small_phone_look_test, the_road_ends_under_the_last_stage) {
    ASSERT_TRUE(load_tables());
    open();
    frames(30);
    show_end(map()->util_scroll()->max_y());
    save_shot("worldmap_far_end.png");
    auto last = button_at_level(190);
    ASSERT_TRUE(last);
    // The map alone, without the stat bar over its top.
    ui::popup::gpu::popup_manager::getInstance().remove_item(stages::world::stage_world::POPUP_STAT);
    frames(1);
    const rt::bitmap shot = phone_.app().screenshot();
    const rt::rect plate = last->btn()->bounds_in(&phone_.app().stage());
    ASSERT_GT(plate.y, 10) << "the last stage stands below the screen's top";
    // The road's fill (#e8c28a) anywhere above the last button.
    int road = 0;
    for (int y = 0; y < static_cast<int>(plate.y) - 2; ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const std::uint32_t p = shot.pixel(x, y);
            const int r = p >> 24 & 0xFF, g = p >> 16 & 0xFF, b = p >> 8 & 0xFF;
            road += std::abs(r - 0xE8) < 14 && std::abs(g - 0xC2) < 14 && std::abs(b - 0x8A) < 14 ? 1 : 0;
        }
    EXPECT_EQ(0, road) << "road pixels above stage 190";
}

TEST_F(worldmap_small_phone_look_test, every_decoration_swings_inside_the_screens_sides) {
    ASSERT_TRUE(load_tables());
    open();
    show_end(map()->util_scroll()->min_y());
    save_shot("worldmap_near_end.png");
    const double room = 6;
    for (const auto& world : map()->map_vec()) {
        for (const auto& decoration : world->deco_vec()) {
            ASSERT_TRUE(frames_until([&] { return decoration->is_loaded(); }));
            // A second of its swing, a tenth at a time.
            for (int step = 0; step < 10; ++step) {
                rt::skeleton_clock::main().advance_sec(0.1);
                const rt::rect box = decoration->clip()->bounds_in(map());
                EXPECT_GE(box.x, room) << "world " << world->world_level() << " decoration at x " << decoration->x();
                EXPECT_LE(box.right(), logic::enums::WIDTH - room)
                    << "world " << world->world_level() << " decoration at x " << decoration->x();
            }
        }
    }
}

}  // namespace
}  // namespace world_test
