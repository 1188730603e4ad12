#pragma once
// The level table: score, gold and experience values by level, row k being
// level k. Start-up loads it; nothing reads it yet.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/level/level_data.h"
#include "logic/table/local_data_base.h"

namespace logic::level {

class local_data : public table::local_data_base {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_level";
    static constexpr const char* TAG = "level_local_data";

    explicit local_data(guard) : local_data_base(FILENAME, TAG) {}

    static local_data& getInstance();

    // Null for a level past the last row.
    const level_data* get_level(std::uint32_t in_level) const;
    // The number of rows - 1, in unsigned arithmetic (an empty table gives
    // 4294967295).
    std::uint32_t max_level() const { return static_cast<std::uint32_t>(data_.size()) - 1u; }
    const std::vector<level_data>& data() const { return data_; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<level_data> data_;
};

}  // namespace logic::level
