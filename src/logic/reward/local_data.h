#pragma once
// The stage reward table: what the first clear of each stage pays, by
// stage level. It is also the game's one unlock rule: a feature or booster
// item of reward type T opens once the stage of get_data_using_type(T) is
// cleared. Loaded once from the archive; a logged-in player's table is
// replaced by the server's (reset, then add_data per row).
#include <cstdint>
#include <map>
#include <string>

#include "logic/reward/reward_data.h"
#include "logic/table/guarded_local_data.h"

namespace logic::reward {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_reward";
    static constexpr const char* TAG = "reward local data";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}

    static local_data& getInstance();

    // Empties the table; it stays marked as loaded.
    void reset() { data_.clear(); }
    // Stores a copy under its stage level, replacing that stage's row;
    // false for null.
    bool add_data(const reward_data* in_data);
    // The row of the stage; null when the stage pays nothing.
    const reward_data* get_data(std::uint32_t in_stage_lv) const;
    // The row of the type with the lowest stage level; null when no stage
    // pays the type.
    const reward_data* get_data_using_type(std::uint32_t in_type) const;
    const std::map<std::uint32_t, reward_data>& get_data_dic() const { return data_; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::map<std::uint32_t, reward_data> data_;
};

}  // namespace logic::reward
