/*
 * Builds a map from small stage tables and checks the button list of each world: how levels are
 * numbered, where buttons stand, when a stage may be entered and how the level labels are drawn. A
 * test loads its tables first and then opens the map, because the lists are reached through the
 * open map. Stars and world unlocks are written straight into the shared managers, and
 * check_enable_enter sees them at once, with no reopening or refresh in between.
 */
#include "stages/world/worldmap/stage_btn/btn_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "logic/enums.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/render/recording_renderer.h"
#include "runtime/render/texture_source.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"

namespace world_test {
namespace {

using logic::stage_data::info::stage_info_manager;
using stages::world::worldmap::stage_btn::btn_list;

struct btn_list_test : world_fixture {
    // The second argument is the star count; a single star is enough for the enter rule.
    static void star(std::uint32_t in_index) { stage_info_manager::getInstance().get_data(in_index)->set_info(100, 1); }
    // World levels count from 1 while the tables count from 0, so list_of(1) is the world with
    // index 0. The reference points into the open map, so call this after open().
    static const btn_list& list_of(int in_level) { return *map()->get_map_using_world_level(in_level)->stage_btns(); }
};

TEST_F(btn_list_test, levels_run_on_across_worlds_and_a_side_stage_gets_no_button) {
    // World 0: 101 → 102 → 103, with 102 → 150 → 151 on the side; world 1: 201 → 202.
    kolu_test::world_tables tables;
    // World 0 gets two positions for its four buttons, so 101 and 102 stand on table places and
    // 103 and 151 fall to the grid.
    tables.worldmap = R"([{"index": 0, "normal_pos": [{"x": 10, "y": 900}, {"x": 20, "y": 800}]}, {"index": 1}])";
    ASSERT_TRUE(load_tables(tables));
    open();
    const btn_list& first = list_of(1);
    EXPECT_EQ(first.last_level(), 4u);
    EXPECT_EQ(first.get_btn(101)->level(), 1u);
    EXPECT_EQ(first.get_btn(103)->level(), 3u);
    EXPECT_EQ(first.get_btn(150), nullptr);
    EXPECT_EQ(first.get_btn(151)->level(), 4u);
    EXPECT_EQ(stage_info_manager::getInstance().get_level(150), -1);
    // Numbering goes on from the last level of the world before: 4 in world 0, so 201 is 5 and 202
    // is 6.
    EXPECT_EQ(list_of(2).get_btn(201)->level(), 5u);
    EXPECT_EQ(map()->get_total_level(), 6u);
    // Table positions keep their distance from the map's bottom; past the
    // table's end a grid of 8 a row.
    EXPECT_DOUBLE_EQ(first.get_btn(101)->y(), 900 + logic::enums::HEIGHT - 1024);
    // 103 has ordinal 2 in a table of 2, so it takes column 0 of the grid at x 20; 151 has ordinal
    // 3 and takes column 1 at x 120.
    EXPECT_EQ(first.get_btn(103)->x(), 20);
    EXPECT_DOUBLE_EQ(first.get_btn(103)->y(), logic::enums::HEIGHT - 230);
    EXPECT_EQ(first.get_btn(151)->x(), 120);
    EXPECT_FALSE(first.get_btn(101)->has_friend_pos()) << "no friend positions in the table";
}

TEST_F(btn_list_test, ordinals_past_the_table_fill_rows_of_eight) {
    // With 20 table places, ordinal 20 is column 0 of the first row (x 20), 27 is column 7, the
    // last of that row (x 720), and 28 wraps to x 20 one row on, at HEIGHT - 130.
    for (std::uint32_t k : {20u, 27u, 28u}) {
        const auto pos = btn_list::grid_pos(k, 20);
        EXPECT_EQ(pos.x, 20 + 100 * ((k - 20) % 8));
        EXPECT_DOUBLE_EQ(pos.y, logic::enums::HEIGHT - 230 + 100 * ((k - 20) / 8));
    }
}

TEST_F(btn_list_test, the_enter_rule_asks_for_stars_on_every_predecessor_and_on_the_previous_boss) {
    kolu_test::world_tables tables;
    // 101 forks into 102 and 103, which join again at 104, the last stage and so the boss of world
    // 0.
    tables.world = R"([
        {"i": 0, "data": [{"index": 101, "next": "102,103"}, {"index": 102, "next": "104"},
                          {"index": 103, "next": "104"}, {"index": 104}]},
        {"i": 1, "data": [{"index": 201}]}])";
    tables.worldmap = R"([{"index": 0}, {"index": 1}])";
    ASSERT_TRUE(load_tables(tables));
    open();
    const btn_list& first = list_of(1);
    const btn_list& second = list_of(2);
    auto& worlds = logic::world::info::world_info_manager::getInstance();
    EXPECT_TRUE(first.check_enable_enter(101)) << "the first stage of the open first world";
    EXPECT_FALSE(first.check_enable_enter(102));
    star(101);
    star(102);
    EXPECT_FALSE(first.check_enable_enter(104)) << "a join needs stars on both ways in";
    star(103);
    EXPECT_TRUE(first.check_enable_enter(104));
    star(201);
    EXPECT_FALSE(second.check_enable_enter(201)) << "a locked world refuses even with stars";
    worlds.get_data(1)->set_did_unlock(true);
    EXPECT_FALSE(second.check_enable_enter(201)) << "the first world's boss has no star";
    star(104);
    EXPECT_TRUE(second.check_enable_enter(201));
}

TEST_F(btn_list_test, the_levels_of_a_world_are_one_draw_call_after_all_its_plates) {
    unpack_art();
    ASSERT_TRUE(load_tables());
    open();
    frames(120);
    const btn_list& first = list_of(1);
    ASSERT_TRUE(first.level_sheet());
    const std::uint64_t levels = first.level_sheet()->source()->id();
    const std::uint64_t plates = first.buttons().front()->btn()->get_texture()->source()->id();
    // The cast is to a reference, so a backend of another type throws here instead of giving an
    // empty list.
    const auto& batches = dynamic_cast<const rt::recording_renderer&>(phone_.app().app().backend()).batches();
    std::vector<std::size_t> level_calls;
    for (std::size_t i = 0; i < batches.size(); ++i)
        if (batches[i].texture_id == levels) level_calls.push_back(i);
    // A plate drawn between two labels would split the labels into two calls and make this 2.
    ASSERT_EQ(level_calls.size(), 1u);
    // A picture is a quad of two triangles, 6 indices, so 60 indices are 10 labels.
    EXPECT_GE(batches[level_calls[0]].index_count / 6, 10) << "every level on screen";
    // The index is unsigned, so subtracting 1 from 0 below would wrap round; this stops the test
    // first.
    ASSERT_GT(level_calls[0], 0u);
    EXPECT_EQ(batches[level_calls[0] - 1].texture_id, plates);
    EXPECT_GE(batches[level_calls[0] - 1].index_count / 6, 10) << "every plate on screen, before the levels";
}

}  // namespace
}  // namespace world_test
