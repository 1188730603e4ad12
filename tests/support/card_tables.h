#pragma once
// The card tables a test of the cards needs: the shipped card table, the
// first-clear rewards that open the card shop and the second slot, and a
// stage marked cleared.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "logic/card/local_data.h"
#include "logic/reward/local_data.h"
#include "logic/stage_data/info/stage_info_manager.h"

namespace kolu_test::card_tables {

inline void load_cards() {
    std::ifstream file(std::filesystem::path(KOLU_SOURCE_DIR) / "assets/data/card.json");
    std::stringstream text;
    text << file.rdbuf();
    logic::card::local_data::getInstance().process_after_load(text.str(), false);
}

// The first clear of that stage level gives a reward of that type.
inline void open_after(std::uint32_t in_type, std::uint32_t in_stage_lv) {
    logic::reward::reward_data row;
    row.set_stage_lv(in_stage_lv);
    row.set_type(in_type);
    logic::reward::local_data::getInstance().add_data(&row);
}

// The stage of that index gets the level and a star.
inline void clear_stage(std::uint32_t in_index, std::uint32_t in_level) {
    auto* stage = logic::stage_data::info::stage_info_manager::getInstance().get_data(in_index);
    stage->set_level_info(in_level, 0);
    stage->set_star(1);
}

}  // namespace kolu_test::card_tables
