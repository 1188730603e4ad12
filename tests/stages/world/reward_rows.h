#pragma once
// The stage reward table for world-map tests: rows put straight into the
// table, so each test says which stage pays what.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "logic/reward/local_data.h"
#include "logic/reward/reward_data.h"
#include "logic/world_tables_fixture.h"
#include "support/world_art.h"

namespace world_test {

// (stage level, reward type) pairs; the table holds nothing else.
inline void set_reward_rows(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> in_rows) {
    auto& table = logic::reward::local_data::getInstance();
    table.reset();
    for (const auto& [level, type] : in_rows) {
        logic::reward::reward_data row;
        row.set_stage_lv(level);
        row.set_type(type);
        table.add_data(&row);
    }
}

// The table as the game ships it, read by its own loader from in_root.
inline bool load_shipped_reward_table(const std::filesystem::path& in_root) {
    auto& table = logic::reward::local_data::getInstance();
    table.reset_load();
    const bool plain = conf::is_debug() && !conf::is_mobile();
    kolu_test::resource_dirs::write(
        in_root / (std::string(logic::reward::local_data::FILENAME) + (plain ? ".json" : "_e.json")),
        kolu_test::table_file_text(kolu_test::shipped_table("reward.json")));
    return kolu_test::load_table(table);
}

}  // namespace world_test
