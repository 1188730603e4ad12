#pragma once
// The stage pass table: the price of clearing a stage that the player keeps
// failing, by world level and number of plays. Loaded once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "logic/stage_buy/stage_buy_data.h"
#include "logic/table/guarded_local_data.h"

namespace logic::stage_buy {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_stage_buy";
    static constexpr const char* TAG = "stage_buy_local_data";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}

    static local_data& getInstance();

    // The row of the world level with the largest play count not above
    // in_play_count (of equal ones, the later in the file); null when none.
    const stage_buy_data* get_data(std::int32_t in_world_level, std::int32_t in_play_count) const;
    std::size_t max_size() const { return data_.size(); }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<stage_buy_data> data_;
};

}  // namespace logic::stage_buy
