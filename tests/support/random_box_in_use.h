#pragma once
// The random box as a survival start leaves it: the table of the given rows
// (as its file holds them) and the box of that index in use, the pick
// cleared. The box then holds for every run until the next survival start.
#include <cstdint>
#include <string>

#include "logic/random_box/local_data.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/world_tables_fixture.h"

namespace kolu_test {

inline void use_random_box(std::int32_t in_index) {
    auto& box = logic::random_box::random_box_manager::getInstance();
    box.set_pick_index(in_index);
    box.use_random_box();
}

inline void use_random_box(const std::string& in_rows, std::int32_t in_index) {
    logic::random_box::local_data::getInstance().process_after_load(table_file_text(in_rows), false);
    use_random_box(in_index);
}

}  // namespace kolu_test
