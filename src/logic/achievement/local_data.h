#pragma once
// The achievement table: one row per achievement with its levels, in file
// order. Loaded once.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/achievement/achievement_data.h"
#include "logic/table/guarded_local_data.h"

namespace logic::achievement {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_achievement";
    static constexpr const char* TAG = "achievement local data";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}

    static local_data& getInstance();

    // The first row of that index; null when none.
    const achievement_data* get_data_using_index(std::int32_t in_index) const;
    // That row's level; null when the row or the level is missing.
    const achievement_detail_data* get_detail_data_using_index(std::int32_t in_index, std::int32_t in_level) const;
    const std::vector<achievement_data>& data() const { return data_; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<achievement_data> data_;
};

}  // namespace logic::achievement
