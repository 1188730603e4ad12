// The heroine's companions and the rabbit on the world map.
#include <gtest/gtest.h>

#include "logic/enums.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "obj/character/runaway/zizi.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/scene/scene.h"
#include "stages/world/worldmap/scene/scene_enum.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/gpu/decoration.h"

namespace world_test {
namespace {

using ui::figure::friend_::friend_list;
using stages::world::worldmap::scene::scene_enum;

// One world of two stages: once both hold stars the player stands before
// a second world the game does not have.
kolu_test::world_tables one_world() {
    kolu_test::world_tables tables;
    // Ids 101 and 102 are the ones the second test passes to get_data, so a change here must be
    // made there too.
    tables.stage = R"([{"i": 101}, {"i": 102}])";
    tables.world = R"([{"i": 0, "data": [{"index": 101, "next": "102"}, {"index": 102, "next": ""}]}])";
    tables.all_world = R"({"data": [{"index": 0, "next": ""}]})";
    tables.worldmap = R"([{"index": 0}])";
    return tables;
}

struct companions_test : world_fixture {};

TEST_F(companions_test, beside_a_stage_the_heroine_walks_alone) {
    // The tables go in before open(), so that the screen is built from them.
    ASSERT_TRUE(load_tables(one_world()));
    open();
    friend_list* companions = map()->friend_list();
    ASSERT_NE(companions, nullptr);
    EXPECT_EQ(companions->parent(), map()->scene()->get_scene(scene_enum::SCENE_CHARACTER));
    // Children are drawn in index order, so the larger index puts the companions over the heroine.
    EXPECT_GT(map()->scene()->get_scene(scene_enum::SCENE_CHARACTER)->child_index(companions),
              map()->scene()->get_scene(scene_enum::SCENE_CHARACTER)->child_index(map()->get_character()))
        << "drawn above her";
    EXPECT_FALSE(companions->visible());
}

TEST_F(companions_test, before_a_world_the_game_lacks_the_companions_stand_by_her_facing_front) {
    ASSERT_TRUE(load_tables(one_world()));
    auto& records = logic::stage_data::info::stage_info_manager::getInstance();
    // The second argument is the star count. Both stages get one before open(), which leaves no
    // stage to stand beside.
    records.get_data(101)->set_info(100, 1);
    records.get_data(102)->set_info(100, 1);
    open();
    const double h = logic::enums::HEIGHT;
    EXPECT_EQ(map()->get_character()->x(), 420);
    EXPECT_DOUBLE_EQ(map()->get_character()->y(), h - 2070);
    friend_list* companions = map()->friend_list();
    EXPECT_TRUE(companions->visible());
    auto cook = companions->get_item(friend_list::TYPE_COOK);
    auto killer = companions->get_item(friend_list::TYPE_LOCK_KILLER);
    // Against the heroine's 420 and h - 2070, the cook's numbers are 75 less in x and 140 more in
    // y, the lock killer's 85 more and 120 more. Moving her place means looking at these four
    // values as well.
    EXPECT_EQ(cook->x(), 345);
    EXPECT_DOUBLE_EQ(cook->y(), h - 1930);
    EXPECT_EQ(killer->x(), 505);
    EXPECT_DOUBLE_EQ(killer->y(), h - 1950);
    EXPECT_TRUE(cook->visible());
    EXPECT_TRUE(cook->front()->visible());
    EXPECT_FALSE(cook->back()->visible());
    // Hiding goes through the map, so both its answer and the list's own flag are checked.
    EXPECT_TRUE(map()->set_visible_friend_list(false));
    EXPECT_FALSE(companions->visible());
}

TEST_F(companions_test, the_rabbit_is_made_once_and_freed_once) {
    ASSERT_TRUE(load_tables(one_world()));
    open();
    EXPECT_EQ(map()->zizi(), nullptr);
    auto* rabbit = map()->init_zizi();
    ASSERT_NE(rabbit, nullptr);
    // A second init_zizi() hands back the rabbit already made instead of a new one.
    EXPECT_EQ(map()->init_zizi(), rabbit);
    EXPECT_EQ(rabbit->parent(), map()->scene()->get_scene(scene_enum::SCENE_CHARACTER));
    // The first call has a rabbit to free and answers true, the second finds none and answers
    // false. The local pointer must not be read from here on.
    EXPECT_TRUE(map()->clear_zizi());
    EXPECT_FALSE(map()->clear_zizi());
    EXPECT_EQ(map()->zizi(), nullptr);
}

}  // namespace
}  // namespace world_test
