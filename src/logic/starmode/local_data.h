#pragma once
// The star-mode table: how far the tile-breaker run that a star tile starts
// goes, by star-mode level. Row k of the file is level k; a run's stars
// climb the levels one by one and stay on the last.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/table/local_data_base.h"

namespace logic::starmode {

class local_data : public table::local_data_base {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_starmode";
    static constexpr const char* TAG = "starmode_local_data";
    static constexpr const char* KEY_DISTANCE = "d";

    explicit local_data(guard) : local_data_base(FILENAME, TAG) {}

    static local_data& getInstance();

    // 0 for a level past the last row.
    std::uint32_t get_distance(std::uint32_t in_level) const;
    // The last level: the number of rows - 1, in unsigned arithmetic, so an
    // empty table gives 4294967295.
    std::uint32_t max_level() const { return static_cast<std::uint32_t>(data_.size()) - 1u; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<std::uint32_t> data_;
};

}  // namespace logic::starmode
