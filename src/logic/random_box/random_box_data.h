#pragma once
// One row of the random-box table: the box's index (what picks, the store
// and the packets carry), its buff kind, the buff's amount and a grade that
// is kept but read by nothing.
#include <cstdint>

#include "runtime/codec/json_codec.h"

namespace logic::random_box {

class random_box_data {
public:
    static constexpr const char* KEY_INDEX = "i";
    static constexpr const char* KEY_TYPE = "t";
    static constexpr const char* KEY_VALUE = "v";
    static constexpr const char* KEY_GRADE = "g";

    // Every number is taken whole; a missing or non-numeric one reads 0.
    void load(const rt::json_value& in_row);

    std::int32_t index() const { return index_; }
    std::int32_t type() const { return type_; }
    std::int32_t value() const { return value_; }
    std::int32_t grade() const { return grade_; }

private:
    std::int32_t index_ = -1;
    std::int32_t type_ = -1;
    std::int32_t value_ = 0;
    std::int32_t grade_ = 0;
};

}  // namespace logic::random_box
