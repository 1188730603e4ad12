// The first sight of a world costs its frame no text: the levels of every
// world's buttons are drawn while the map loads, at the scale the screen
// shows them, so a far world scrolled into view makes no label's picture.
#include <gtest/gtest.h>

#include <vector>

#include "logic/enums.h"
#include "runtime/text/text_field.h"
#include "stages/world/reward_rows.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/stage_btn/btn_list.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"

namespace world_test {
namespace {

std::vector<int> level_pictures_made(const stages::world::worldmap::map::map_abstract& in_world) {
    std::vector<int> out;
    for (const auto& button : in_world.stage_btns()->buttons())
        out.push_back(button->txt_stage() ? button->txt_stage()->render_count() : -1);
    return out;
}

struct level_pictures_test : world_fixture {};

TEST_F(level_pictures_test, a_world_scrolled_into_view_for_the_first_time_draws_none_of_its_levels) {
    ASSERT_TRUE(load_tables());
    ASSERT_TRUE(load_shipped_reward_table(dirs_.cache()));
    open();
    ASSERT_TRUE(frames_until([] { return 0 == map()->bg_loading_count(); }));
    frames(30);

    auto* world_map = map();
    const auto* fourth = world_map->get_map_using_world_level(4);
    ASSERT_NE(fourth, nullptr);
    const std::vector<int> before = level_pictures_made(*fourth);
    ASSERT_FALSE(before.empty());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(1, before[i]) << "button " << i << " before the scroll";

    world_map->set_y(-(fourth->bottom_y() - logic::enums::HEIGHT / 2));
    world_map->force_culling();
    ASSERT_TRUE(frames_until([world_map] { return 0 == world_map->bg_loading_count(); }));
    frames(5);
    EXPECT_EQ(before, level_pictures_made(*fourth));
}

}  // namespace
}  // namespace world_test
