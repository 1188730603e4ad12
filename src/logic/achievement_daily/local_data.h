#pragma once
// The daily-goal table: one row per daily goal, in file order. Loaded once.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/achievement_daily/achievement_daily_data.h"
#include "logic/table/guarded_local_data.h"

namespace logic::achievement_daily {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_achievement_daily";
    static constexpr const char* TAG = "achievement daily local data";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}

    static local_data& getInstance();

    // The first row of that index; null when none.
    const achievement_daily_data* get_data_using_index(std::int32_t in_index) const;
    // That row's level; null when the row or its level is missing.
    const achievement::achievement_detail_data* get_detail_data_using_index(std::int32_t in_index) const;
    const std::vector<achievement_daily_data>& data() const { return data_; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<achievement_daily_data> data_;
};

}  // namespace logic::achievement_daily
