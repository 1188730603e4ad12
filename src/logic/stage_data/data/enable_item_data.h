#pragma once
// One ready item a stage offers before it starts, usable or shown locked.
#include <cstdint>

#include "logic/table/row_reader.h"

namespace logic::stage_data::data {

class enable_item_data {
public:
    static constexpr const char* KEY_INDEX = "i";
    static constexpr const char* KEY_IS_ENABLE = "e";

    void load(const rt::json_value& in_row) {
        index_ = table::row_reader::read_uint(in_row, KEY_INDEX);
        use_type_ = table::row_reader::read_uint(in_row, KEY_IS_ENABLE);
    }
    // The booster item's index.
    std::uint32_t index() const { return index_; }
    // 1 shows the item locked in this stage; any other value leaves it usable.
    std::uint32_t use_type() const { return use_type_; }
    void set_index(std::uint32_t in_value) { index_ = in_value; }
    void set_use_type(std::uint32_t in_value) { use_type_ = in_value; }

private:
    std::uint32_t index_ = 0;
    std::uint32_t use_type_ = 0;
};

}  // namespace logic::stage_data::data
