#pragma once
// The survival level table: one row per survival level, keyed by level
// (a later row of the same level replaces the earlier). Loaded once; a
// table that cannot be read keeps what it held before.
#include <cstdint>
#include <map>
#include <string>

#include "logic/survival/survival_data.h"
#include "logic/table/guarded_local_data.h"

namespace logic::survival {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_survival";
    static constexpr const char* TAG = "survival local data";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}
    static local_data& getInstance();

    // Null for a level the table lacks.
    const survival_data* get_data_using_level(std::uint32_t in_level) const;
    // Ascending by level.
    const std::map<std::uint32_t, survival_data>& data() const { return data_; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::map<std::uint32_t, survival_data> data_;
};

}  // namespace logic::survival
