// The tables the game ships (assets/data/*.json) must load with their own
// loaders in a shipped build, enciphered as the asset build packs them, and
// hold what the game looks up in them: a table that breaks or reads empty
// stops start-up or quietly turns prices and scores into 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "conf.h"
#include "logic/all_world/local_data.h"
#include "logic/game/table_loader.h"
#include "logic/level/local_data.h"
#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "logic/stage_buy/local_data.h"
#include "logic/stage_data/info/stage_numbering.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/stage_help/local_data.h"
#include "logic/starmode/local_data.h"
#include "logic/util/util_crypt.h"
#include "logic/world/local_data.h"
#include "logic/worldmap/local_data.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using kolu_test::resource_dirs;
using logic::game::table_loader;

constexpr int WORLD_LEVELS = 8;

class authored_tables_test : public ::testing::Test {
protected:
    resource_dirs dirs_;
    kolu_test::game_settings settings_;

    authored_tables_test() { conf::set_cdnurl(dirs_.cache().string() + "/"); }

    // Packs assets/data/<name>.json into the cache as the shipped build reads
    // it, loads it with in_loader and answers whether it loaded without a
    // reported failure.
    bool loads(const std::string& in_name, table_loader& in_loader) {
        const std::string plain = resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/" + in_name + ".json");
        if (plain.empty()) {
            ADD_FAILURE() << "assets/data/" << in_name << ".json is missing or empty";
            return false;
        }
        resource_dirs::write(dirs_.cache() / "data" / ("kolly_" + in_name + "_e.json"),
                             logic::util::util_crypt::getInstance().encrypt(plain));
        int loaded = 0;
        int failed = 0;
        rt::subscription sub =
            in_loader.add_listener(table_loader::EVENT_LOADED_DATA, [&](const rt::event& in_event) {
                (table_loader::is_failure(in_event.data) ? failed : loaded) += 1;
            });
        if (!in_loader.load_data()) {
            ADD_FAILURE() << in_name << ": the loader started nothing";
            return false;
        }
        resource_dirs::pump_until([&] { return loaded + failed > 0; });
        return 1 == loaded && 0 == failed;
    }
};

TEST_F(authored_tables_test, the_score_star_mode_and_level_tables_load_with_their_values) {
    auto& score = logic::score::local_data::getInstance();
    ASSERT_TRUE(loads("score", score));
    // A misspelt key would read 0 and make that scoring event worthless.
    for (std::uint32_t type = 0; type < logic::score::score_enum::TYPE_COUNT; ++type)
        EXPECT_LT(0u, score.get_score(logic::score::score_type{type})) << "score type " << type;

    auto& starmode = logic::starmode::local_data::getInstance();
    ASSERT_TRUE(loads("starmode", starmode));
    ASSERT_LT(0u, starmode.max_level() + 1);
    for (std::uint32_t level = 0; level <= starmode.max_level(); ++level)
        EXPECT_LT(0u, starmode.get_distance(level)) << "star-mode level " << level;

    auto& level = logic::level::local_data::getInstance();
    ASSERT_TRUE(loads("level", level));
    EXPECT_NE(nullptr, level.get_level(0));
}

TEST_F(authored_tables_test, every_world_level_has_a_stage_pass_and_a_stage_help_price) {
    auto& stage_buy = logic::stage_buy::local_data::getInstance();
    ASSERT_TRUE(loads("stage_buy", stage_buy));
    auto& stage_help = logic::stage_help::local_data::getInstance();
    ASSERT_TRUE(loads("stage_help", stage_help));
    for (int world_level = 1; world_level <= WORLD_LEVELS; ++world_level) {
        // The pass is first offered on the third play of a stage.
        const auto* pass = stage_buy.get_data(world_level, 3);
        ASSERT_NE(nullptr, pass) << "world level " << world_level;
        EXPECT_LT(0, pass->cost());
        const auto* help = stage_help.get_data(world_level);
        ASSERT_NE(nullptr, help) << "world level " << world_level;
        EXPECT_LT(0, help->cost());
    }
}

TEST_F(authored_tables_test, the_world_map_numbers_every_stage_the_stories_and_the_boss_rule_expect) {
    auto& positions = logic::worldmap::local_data::getInstance();
    auto& worlds = logic::all_world::local_data::getInstance();
    auto& stages = logic::stage_data::local_data::getInstance();
    auto& world_table = logic::world::local_data::getInstance();
    // In the start-up order, which a loaded table may rely on.
    ASSERT_TRUE(loads("worldmap", positions));
    ASSERT_TRUE(loads("all_world", worlds));
    ASSERT_TRUE(loads("stage", stages));
    ASSERT_TRUE(loads("world", world_table));

    using stage_numbering = logic::stage_data::info::stage_numbering;
    const std::vector<stage_numbering::stage_level> levels =
        stage_numbering::compute(worlds.data(), world_table, positions);
    std::map<std::int32_t, std::int32_t> stage_of_level;
    for (const auto& entry : levels) stage_of_level[entry.level] = entry.stage_index;
    ASSERT_EQ(levels.size(), stage_of_level.size()) << "two stages share a level";
    ASSERT_FALSE(stage_of_level.empty());
    EXPECT_EQ(1, stage_of_level.begin()->first);
    EXPECT_EQ(static_cast<std::int32_t>(levels.size()), stage_of_level.rbegin()->first) << "levels have gaps";

    std::set<std::int32_t> boss_stages;
    ASSERT_EQ(static_cast<std::size_t>(WORLD_LEVELS), world_table.data().size());
    for (const auto& world : world_table.data()) {
        ASSERT_NE(nullptr, world->boss_stage()) << world->name();
        boss_stages.insert(world->boss_stage()->index());
        const auto* boss = stages.get_data_using_index(static_cast<std::uint32_t>(world->boss_stage()->index()));
        ASSERT_NE(nullptr, boss) << world->name();
        EXPECT_EQ(logic::stage_data::stage_data_enum::CLEAR_TYPE_BOSS, boss->type()) << world->name();
        const auto* map = positions.get_data_using_index(world->index());
        ASSERT_NE(nullptr, map) << world->name();
        EXPECT_EQ(world->stage_count(), map->max_normal_stage()) << world->name() << ": a button without a place";
    }
    for (const auto& [level, stage_index] : stage_of_level) {
        const auto* stage = stages.get_data_using_index(static_cast<std::uint32_t>(stage_index));
        ASSERT_NE(nullptr, stage) << "level " << level << " names stage " << stage_index << ", which has no row";
        // Bonus-gold stages have no result to end on.
        EXPECT_NE(logic::stage_data::stage_data_enum::CLEAR_TYPE_BONUS_GOLD, stage->type()) << "level " << level;
    }
    // The stories told at the end of these levels play on ordinary stages
    // only; a boss stage tells its world's closing story instead.
    for (std::int32_t level : {82, 87, 92, 97, 105, 115, 125, 129, 131, 135, 140, 145, 150, 156, 161, 170, 177, 182, 185}) {
        ASSERT_TRUE(stage_of_level.contains(level)) << "no stage has level " << level;
        EXPECT_FALSE(boss_stages.contains(stage_of_level[level])) << "level " << level << " is a boss stage";
    }
    // The tutorial stages and the card-compose lesson after the first world's boss.
    EXPECT_TRUE(boss_stages.contains(stage_of_level[20]));
    EXPECT_FALSE(boss_stages.contains(stage_of_level[21]));

    EXPECT_LE(0, stages.survival_mode_index());
    for (std::uint32_t trial : {6u, 7u, 8u, 9u})
        EXPECT_NE(nullptr, stages.get_data_using_type(logic::stage_data::stage_data_enum::BASE_TYPE_TRIAL, trial))
            << "costume trial " << trial;
}

}  // namespace
