// Screenshots of the world map as a player sees it, to look at: worlds 1,
// 4 and 8 with their tiles, clips, buttons and the stat bar.
#include <gtest/gtest.h>

#include "logic/enums.h"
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

}  // namespace
}  // namespace world_test
