/*
 * Checks how the maps of the worlds are stacked, how a y position is matched to a world, a tile
 * and an edge band, and which tiles and objects are present at a given scroll. Map y grows
 * downward with world 1 at the bottom, so the world map's y is the negative of the map y at the
 * top of the screen. Tiles load over several frames, so tests wait for bg_loading_count() to reach
 * zero before they count what is held.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "logic/enums.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/scene/scene.h"
#include "stages/world/worldmap/scene/scene_enum.h"
#include "stages/world/worldmap/stage_btn/btn_list.h"
#include "stages/world/worldmap/util/util_scroll.h"

namespace world_test {
namespace {

using logic::enums;
using stages::world::worldmap::map::map_abstract;
using stages::world::worldmap::util::map_bg_info;

struct worldmap_culling_test : world_fixture {
    void SetUp() override {
        world_fixture::SetUp();
        // A failure here leaves SetUp before open(), and GoogleTest then skips the test body, so
        // no test runs on a map that was not opened.
        ASSERT_TRUE(load_tables());
        open();
    }
    static void view_top_at(double in_map_y) {
        map()->set_y(-in_map_y);
        // No frame runs here, so the culling for the new position has to be asked for directly.
        map()->force_culling();
    }
    static bool objects_shown(int in_level) {
        return map()->get_map_using_world_level(in_level)->stage_btns()->visible();
    }
};

TEST_F(worldmap_culling_test, maps_stack_upward_and_the_scroll_range_covers_them) {
    auto* world_map = map();
    const map_abstract* first = world_map->get_map_using_world_level(1);
    const map_abstract* second = world_map->get_map_using_world_level(2);
    EXPECT_EQ(first->bottom_y(), enums::HEIGHT);
    EXPECT_EQ(first->top_y(), enums::HEIGHT - 2048);
    EXPECT_EQ(second->bottom_y(), first->top_y());
    // Start positions leave out the screen height that bottom_y() includes: world 2 starts at
    // -2048 while its bottom is HEIGHT - 2048.
    EXPECT_EQ(second->start_pos_y(), -2048);
    // The stack is 23 tiles of 1024, or 23552 high. Scrolled by that less one screen, the top of
    // the screen meets the top edge of the last map.
    EXPECT_EQ(world_map->util_scroll()->max_y(), 23 * 1024 - enums::HEIGHT);
    EXPECT_EQ(world_map->find_world_level_using_pos_y(first->top_y()), 1) << "a shared edge belongs to the earlier map";
}

TEST_F(worldmap_culling_test, position_tests_of_a_map) {
    const map_abstract* first = map()->get_map_using_world_level(1);
    const double top = first->top_y();
    const double bottom = first->bottom_y();
    const double margin = 2048 * 0.1;
    EXPECT_EQ(first->calc_pos_y_state(bottom), map_abstract::POS_Y_STATE_OUT_OF_REGION);
    EXPECT_EQ(first->calc_pos_y_state(top), map_abstract::POS_Y_STATE_TOP_CULLING);
    // Each band is a tenth of the map, 204.8 here. The inner edge of the top band already counts
    // as normal, while the inner edge of the bottom band still belongs to the band.
    EXPECT_EQ(first->calc_pos_y_state(top + margin), map_abstract::POS_Y_STATE_NORMAL);
    EXPECT_EQ(first->calc_pos_y_state(bottom - margin), map_abstract::POS_Y_STATE_BTM_CULLING);
    EXPECT_EQ(first->calc_pos_y_state(top - 1), map_abstract::POS_Y_STATE_OUT_OF_REGION);
    // Tile indexes count upward from the bottom of the map, so index 0 covers the lowest 1024
    // units.
    EXPECT_EQ(first->find_bg_info(bottom - 1024)->bg_index(), 0) << "the line between two tiles is the lower one's";
    EXPECT_EQ(first->find_bg_info(bottom - 1025)->bg_index(), 1);
    EXPECT_FALSE(first->find_bg_info(top - 1).has_value());
    EXPECT_TRUE(first->is_inside(bottom + 0.5)) << "tested on the whole-number part";
}

TEST_F(worldmap_culling_test, only_the_tiles_around_the_view_are_held_and_a_shared_tile_is_kept) {
    auto* world_map = map();
    map_abstract* fourth = world_map->get_map_using_world_level(4);
    // 2600 above the bottom falls in tile 2, which spans 2048 to 3072. The later move to 2650
    // stays in that tile, so the two windows overlap.
    view_top_at(fourth->bottom_y() - 2600);
    ASSERT_TRUE(frames_until([world_map] { return 0 == world_map->bg_loading_count(); }));
    std::size_t held = 0;
    for (const auto& each : world_map->map_vec()) held += each->held_bg_count();
    EXPECT_LE(held, 3u);
    EXPECT_EQ(held, world_map->prev_map_bg_info_vec().size());
    EXPECT_FALSE(world_map->get_map_using_world_level(1)->is_bg_held(0)) << "tiles far below were freed";
    // Plain auto makes a copy, so the culling below cannot change the list it is compared with.
    const auto before = world_map->prev_map_bg_info_vec();
    view_top_at(fourth->bottom_y() - 2650);
    for (const map_bg_info& tile : world_map->prev_map_bg_info_vec())
        if (std::find(before.begin(), before.end(), tile) != before.end()) {
            EXPECT_TRUE(fourth->is_bg_held(static_cast<unsigned>(tile.bg_index())))
                << "a tile both windows want stays, without a new load";
        }
    // No frames are waited for after the move, so this is about loads the move itself would have
    // started.
    EXPECT_EQ(world_map->bg_loading_count(), 0);
}

TEST_F(worldmap_culling_test, a_tile_picture_that_comes_after_its_tile_left_the_view_is_dropped) {
    auto* world_map = map();
    map_abstract* eighth = world_map->get_map_using_world_level(8);
    ASSERT_TRUE(eighth->set_visible_bg(true, 2));
    // The tile is given up while its picture is still on the way; the wait that follows lets the
    // picture arrive with no tile to take it.
    EXPECT_FALSE(eighth->set_visible_bg(false, 2)) << "nothing is held yet";
    ASSERT_TRUE(frames_until([world_map] { return 0 == world_map->bg_loading_count(); }));
    EXPECT_FALSE(eighth->is_bg_held(2));
    const auto* backgrounds = world_map->scene()->get_scene(stages::world::worldmap::scene::scene_enum::SCENE_BG);
    std::size_t held = 0;
    for (const auto& each : world_map->map_vec()) held += each->held_bg_count();
    // Both sides cover the whole world map, so a late picture added to the scene without an owner
    // would make the child count the larger one.
    EXPECT_EQ(static_cast<std::size_t>(backgrounds->num_children()), held) << "no picture stays that no map holds";
    EXPECT_FALSE(eighth->set_visible_bg(true, 5));
    // World 1 is 2048 high and has tiles 0 and 1, so 2 is the first index past its end.
    EXPECT_FALSE(world_map->get_map_using_world_level(1)->set_visible_bg(true, 2)) << "past the map's tile names";
}

TEST_F(worldmap_culling_test, the_map_under_the_top_of_the_screen_shows_its_objects_and_its_neighbour_near_the_edge) {
    map_abstract* third = map()->get_map_using_world_level(3);
    // Centres world 3 on the screen. It is 3072 high, so the top of the screen lies 1536 - HEIGHT
    // / 2 below its upper edge, clear of the 307.2 band while HEIGHT is under about 2457.
    view_top_at((third->top_y() + third->bottom_y()) / 2 - enums::HEIGHT / 2);
    EXPECT_TRUE(objects_shown(3));
    EXPECT_FALSE(objects_shown(1));
    EXPECT_FALSE(objects_shown(2));
    EXPECT_FALSE(objects_shown(4));
    view_top_at(third->top_y() + 10);  // the top of the screen in the top band
    EXPECT_TRUE(objects_shown(4));
    // A frame that moves the top from the band back into the middle hides
    // the map above again.
    map()->update(0);
    // This is 50 units below the band. force_culling() is left out on purpose, so that hiding
    // world 4 is up to update().
    map()->set_y(-(third->top_y() + 3072 * 0.1 + 50));
    map()->update(0);
    EXPECT_FALSE(objects_shown(4));
}

struct tall_screen_test : world_fixture {
    tall_screen_test() : world_fixture(1080, 3200) {}
};

TEST_F(tall_screen_test, on_a_tall_screen_no_tile_falls_between_the_samples) {
    // Without this check a shorter HEIGHT would let the test pass without trying a tall screen.
    ASSERT_GT(enums::HEIGHT, 1463);
    ASSERT_TRUE(load_tables());
    open();
    map()->set_y(-5000);
    std::vector<double> samples = map()->bg_sample_ys();
    std::sort(samples.begin(), samples.end());
    // A gap over 1024 could skip a whole tile: samples at 0 and 1100 would both miss one from 20
    // to 1044.
    for (std::size_t i = 1; i < samples.size(); ++i) EXPECT_LE(samples[i] - samples[i - 1], 1024);
}

}  // namespace
}  // namespace world_test
