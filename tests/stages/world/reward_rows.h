#pragma once
// The stage reward table for world-map tests: rows put straight into the
// table, so each test says which stage pays what.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "logic/reward/local_data.h"
#include "logic/reward/reward_data.h"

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

}  // namespace world_test
