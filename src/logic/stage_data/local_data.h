#pragma once
// The stage table: every stage the game can run, one record per row in
// file order, loaded once at start-up (right after the chapter table, whose
// lengths the stages sum). Two rows of one index are both kept; lookups
// find the first.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logic/stage_data/data/stage_data.h"
#include "logic/table/guarded_local_data.h"

namespace logic::stage_data {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_stage";
    static constexpr const char* TAG = "stage_data_manager";

    explicit local_data(guard);
    static local_data& getInstance();

    const std::vector<std::unique_ptr<data::stage_data>>& data() const { return data_; }
    // The first record of that index; null for none (a negative index
    // names no stage).
    data::stage_data* get_data_using_index(std::uint32_t in_index) const;
    data::stage_data* get_data_using_type(std::uint32_t in_base_type, std::uint32_t in_clear_type) const;
    // The survival stage's index (the last row of base type 2); -1 for none.
    std::int32_t survival_mode_index() const { return survival_mode_index_; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<std::unique_ptr<data::stage_data>> data_;
    std::int32_t survival_mode_index_ = -1;
};

}  // namespace logic::stage_data
