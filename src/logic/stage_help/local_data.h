#pragma once
// The stage help table: the price of the card offer that helps with a
// stage, by world level. Loaded once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "logic/stage_help/stage_help_data.h"
#include "logic/table/guarded_local_data.h"

namespace logic::stage_help {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_stage_help";
    static constexpr const char* TAG = "stage_help_local_data";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}

    static local_data& getInstance();

    // The first row of the world level; null when none.
    const stage_help_data* get_data(std::int32_t in_world_level) const;
    std::size_t max_size() const { return data_.size(); }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<stage_help_data> data_;
};

}  // namespace logic::stage_help
