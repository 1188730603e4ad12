#pragma once
// One entry of a stage's bonus list (kind, item and chance); kept with the
// stage, though no part of the game draws from it.
#include <cstdint>

#include "logic/table/row_reader.h"

namespace logic::stage_data::data {

class take_bonus_data {
public:
    static constexpr const char* KEY_BASE_INDEX = "b";
    static constexpr const char* KEY_ITEM_INDEX = "i";
    static constexpr const char* KEY_PROBABILITY = "p";

    void load(const rt::json_value& in_row) {
        base_index_ = table::row_reader::read_uint(in_row, KEY_BASE_INDEX);
        item_index_ = table::row_reader::read_uint(in_row, KEY_ITEM_INDEX);
        probability_ = table::row_reader::read_uint(in_row, KEY_PROBABILITY);
    }
    // A bonus kind of stage_data_enum (BONUS_TYPE_).
    std::uint32_t base_index() const { return base_index_; }
    std::uint32_t item_index() const { return item_index_; }
    std::uint32_t probability() const { return probability_; }
    void set_base_index(std::uint32_t in_value) { base_index_ = in_value; }
    void set_item_index(std::uint32_t in_value) { item_index_ = in_value; }
    void set_probability(std::uint32_t in_value) { probability_ = in_value; }

private:
    std::uint32_t base_index_ = 0;
    std::uint32_t item_index_ = 0;
    std::uint32_t probability_ = 0;
};

}  // namespace logic::stage_data::data
