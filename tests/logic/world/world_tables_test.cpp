/*
 * Feeds small JSON texts to the world, world graph and world-map loaders and checks what they
 * build, including rows that are null, repeated, incomplete or circular. The single-table tests
 * hand their text straight to the world loader, while the graph and map tests write all the tables
 * as files and load them in start-up order. The loaders are singletons shared by the tests, so
 * each test loads its own data before it looks at any. Numbering of the world graph shows up in
 * the world records, not in the graph itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/all_world/all_world_enum.h"
#include "logic/all_world/local_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "logic/worldmap/local_data.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "logic/world_tables_fixture.h"

namespace {

using logic::world::connection_data;
using logic::world::data::world_data;

// Keeps the order of the links, since the first link of a node decides the main chain.
std::vector<std::int32_t> indices(const std::vector<connection_data*>& in_nodes) {
    std::vector<std::int32_t> out;
    for (const connection_data* node : in_nodes) out.push_back(node->index());
    return out;
}

struct world_tables_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings{R"({"build_mode":"local"})"};
    logic::world::local_data& worlds = logic::world::local_data::getInstance();

    // Takes the row's position in the table, which can differ from its index: position 0 holds
    // index 3 below. A position past the end throws.
    const world_data& world_at(std::size_t in_position) const { return *worlds.data().at(in_position); }
};

TEST_F(world_tables_test, world_rows_build_their_stage_graph_with_root_and_boss) {
    worlds.process_after_load(R"([
        {"i": 3, "nk": "이름", "dk": "설명", "r": 10, "s": "12", "g": 500, "f": "chapter1", "data": [
            {"index": 7, "next": "8"}, {"index": 8, "next": "9,9,10"}, {"index": 3, "next": "7"},
            {"index": 10, "next": " 11 ,"}]},
        {"i": -1, "data": null},
        {"nk": "no index"},
        null])",
                             false);
    ASSERT_TRUE(worlds.is_loaded());
    // All four rows are kept, even the null one.
    ASSERT_EQ(worlds.data().size(), 4u);
    const world_data& world = world_at(0);
    EXPECT_EQ(world.name(), "이름");
    EXPECT_EQ(world.desc(), "설명");
    EXPECT_EQ(world.need_star(), 12u);
    EXPECT_EQ(world.need_gold(), 500u);
    EXPECT_EQ(world.img_filename(), "chapter1");
    EXPECT_EQ(world.name_eng(), "undefined") << "a missing text";
    // The first element is 7; 3 links to it and nothing links to 3, so 3 is the root although it
    // is listed third.
    EXPECT_EQ(world.root_stage()->index(), 3) << "reached backwards from the first element";
    // From 7 the first links run 7 → 8 → 9. Stage 9 has no element of its own, so the chain ends
    // there, and the branch to 10 is not followed.
    EXPECT_EQ(world.boss_stage()->index(), 9) << "the end of the first element's first links";
    EXPECT_EQ(indices(world.get_connect_data_using_index(8)->next_vec()), (std::vector<std::int32_t>{9, 10}))
        << "a link listed twice is one link";
    EXPECT_EQ(indices(world.get_connect_data_using_index(10)->next_vec()), (std::vector<std::int32_t>{11, 0}))
        << "blanks are ignored and a trailing comma links to 0";
    EXPECT_EQ(indices(world.get_connect_data_using_index(7)->prev_vec()), (std::vector<std::int32_t>{3}));
    // Link targets without an element still become stages: 7, 8, 3 and 10 are listed, and 9, 11
    // and 0 are only linked to, which makes 7.
    EXPECT_EQ(world.stage_count(), 7u);
    EXPECT_TRUE(world.is_exist_stage(11));
    EXPECT_FALSE(world.is_exist_stage(12));

    EXPECT_EQ(world_at(1).index(), 1) << "-1 takes the position";
    EXPECT_EQ(world_at(1).root_stage(), nullptr);
    EXPECT_EQ(world_at(1).stage_count(), 0u);
    EXPECT_EQ(world_at(2).index(), 0) << "an absent index reads 0";
    EXPECT_EQ(world_at(3).index(), 3) << "a null row keeps its place";
    // Compares addresses, because the null row at position 3 also has index 3.
    EXPECT_EQ(worlds.get_data_using_index(3), &world_at(0)) << "the first of two rows of one index is found";
}

TEST_F(world_tables_test, a_circle_on_the_first_links_or_a_numeric_next_breaks_the_world_table) {
    int failed = 0;
    rt::subscription sub = worlds.add_listener(logic::world::local_data::EVENT_LOADED_DATA, [&](rt::event& in_event) {
        failed += logic::world::local_data::is_failure(in_event.data);
    });
    // In turn: a circle of two stages, a stage linking to itself, and a next given as the number 2
    // instead of text.
    const char* broken[] = {
        R"([{"i": 0, "data": [{"index": 1, "next": "2"}, {"index": 2, "next": "1"}]}])",
        R"([{"i": 0, "data": [{"index": 1, "next": "1"}]}])",
        R"([{"i": 0, "data": [{"index": 1, "next": 2}]}])",
    };
    for (const char* table : broken) {
        worlds.process_after_load(table, false);
        EXPECT_FALSE(worlds.is_loaded()) << table;
    }
    // One failure is reported for each broken table.
    EXPECT_EQ(failed, 3);
    // The first element, 1, links to nothing, so its chain never meets the circle 2 → 3 → 2.
    worlds.process_after_load(R"([{"i": 0, "data": [{"index": 1, "next": 0}, {"index": 2, "next": "3"},
                                  {"index": 3, "next": "4,2"}]}])",
                              false);
    EXPECT_TRUE(worlds.is_loaded()) << "the number 0 links nothing; a circle off the first node's chain is allowed";
}

TEST_F(world_tables_test, the_world_graph_numbers_its_main_path_and_only_that) {
    kolu_test::world_tables tables;
    // World 0 is listed last but is the root, as nothing links to it. The first links then run 0 →
    // 1 → 2 → 4 and give levels 1 to 4; 3 is only the second link of 1. World 4 gets its level
    // without an element of its own.
    tables.all_world = R"({"data": [{"index": 1, "next": "2,3"}, {"index": 2, "next": "4"}, {"index": 3}, {"index": 0, "next": "1"}]})";
    ASSERT_TRUE(kolu_test::load_world_tables(dirs.cache(), tables));
    auto& graph = logic::all_world::local_data::getInstance().data();
    ASSERT_TRUE(graph.root_world());
    EXPECT_EQ(graph.root_world()->index(), 0);
    auto& records = logic::world::info::world_info_manager::getInstance();
    EXPECT_EQ(records.get_level(0), 1);
    EXPECT_EQ(records.get_level(1), 2);
    EXPECT_EQ(records.get_level(2), 3);
    EXPECT_EQ(records.get_level(4), 4);
    EXPECT_EQ(records.get_level(3), -1) << "off the main path";
    EXPECT_TRUE(records.did_unlock(0)) << "level 1 is open";
}

TEST_F(world_tables_test, a_world_graph_running_in_a_circle_reports_a_failure_instead_of_hanging) {
    kolu_test::world_tables tables;
    tables.all_world = R"({"data": [{"index": 0, "next": "1"}, {"index": 1, "next": "0"}]})";
    EXPECT_FALSE(kolu_test::load_world_tables(dirs.cache(), tables));
}

TEST_F(world_tables_test, world_map_positions_keep_the_last_row_of_an_index) {
    kolu_test::world_tables tables;
    // Covers a repeated index, a null row, a null position inside a list and a coordinate written
    // as text.
    tables.worldmap = R"([
        {"index": 0, "normal_pos": [{"x": 9, "y": 9}]},
        {"index": 1, "normal_pos": [{"x": 1, "y": 2}, null, {"x": "3", "y": 4.5}], "fn": {"0": {"x": 7, "y": 8}}},
        null,
        {"index": 0, "bonus_pos": [{"x": 5, "y": 6}]}])";
    ASSERT_TRUE(kolu_test::load_world_tables(dirs.cache(), tables));
    const auto& positions = logic::worldmap::local_data::getInstance();
    // Four rows leave two: the null row is dropped and index 0 is kept once.
    ASSERT_EQ(positions.data().size(), 2u);
    EXPECT_EQ(positions.data().back()->index(), 0) << "the later row replaced the earlier and went last";
    // The later row replaces the earlier one whole: it has no normal_pos, and the old (9, 9) is
    // not merged in.
    EXPECT_EQ(positions.get_data_using_index(0)->max_normal_stage(), 0u);
    const auto* second = positions.get_data_using_index(1);
    // The null entry takes no place, so the third entry of the list becomes position 1 and
    // position 2 does not exist.
    EXPECT_EQ(second->max_normal_stage(), 2u);
    EXPECT_EQ(second->get_normal_pos(1)->x, 3);
    EXPECT_EQ(second->get_normal_pos(1)->y, 4.5);
    EXPECT_EQ(second->get_normal_pos(2), nullptr);
    EXPECT_EQ(second->get_friend_normal_pos(0)->y, 8);
    EXPECT_EQ(positions.get_data_using_index(5), nullptr);
}

TEST(all_world_enum, background_folders_by_world_level) {
    using logic::all_world::all_world_enum;
    EXPECT_EQ(all_world_enum::get_img_path(1), "world1/");
    EXPECT_EQ(all_world_enum::get_img_path(8), "world8/");
    // Levels outside the folders, such as 0 and 9, fall back to the first world's folder.
    EXPECT_EQ(all_world_enum::get_img_path(0), "world1/");
    EXPECT_EQ(all_world_enum::get_img_path(9), "world1/");
    EXPECT_EQ(all_world_enum::get_img_count(3), 3u);
    EXPECT_EQ(all_world_enum::get_img_count(5), 2u);
    EXPECT_EQ(all_world_enum::get_img_count(-4), 2u);
}

}  // namespace
