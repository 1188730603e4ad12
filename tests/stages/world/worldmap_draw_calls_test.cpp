// The world map as a player sees it costs few draw calls: the first world
// at rest with its buttons, rewards, decorations, chaser, the HUD and the
// stat bar, and the view across the border of two worlds while scrolling.
// The calls are counted by the headless backend, which batches a frame as
// the window does.
#include <gtest/gtest.h>

#include "logic/enums.h"
#include "runtime/render/recording_renderer.h"
#include "stages/world/reward_rows.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/map/map_abstract.h"

namespace world_test {
namespace {

constexpr std::size_t MOST_CALLS = 24;

struct worldmap_draw_calls_test : world_fixture {
    std::size_t calls() {
        return dynamic_cast<const rt::recording_renderer&>(phone_.app().app().backend()).batches().size();
    }
};

TEST_F(worldmap_draw_calls_test, the_first_world_at_rest_and_across_a_world_border_draw_at_most_24_calls) {
    ASSERT_TRUE(load_tables());
    ASSERT_TRUE(load_shipped_reward_table(dirs_.cache()));
    open();
    ASSERT_TRUE(frames_until([] { return 0 == map()->bg_loading_count(); }));
    frames(120);
    EXPECT_LE(calls(), MOST_CALLS) << "world 1 at rest";

    // The border of worlds 1 and 2 in the middle of the screen.
    auto* world_map = map();
    const auto* second = world_map->get_map_using_world_level(2);
    ASSERT_NE(second, nullptr);
    world_map->set_y(-(second->bottom_y() - logic::enums::HEIGHT / 2));
    world_map->force_culling();
    ASSERT_TRUE(frames_until([world_map] { return 0 == world_map->bg_loading_count(); }));
    frames(30);
    EXPECT_LE(calls(), MOST_CALLS) << "worlds 1 and 2 on screen";
}

}  // namespace
}  // namespace world_test
