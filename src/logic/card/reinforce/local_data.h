#pragma once
// The reinforce table, rows in file order. Loaded once.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/card/reinforce/reinforce_data.h"
#include "logic/table/guarded_local_data.h"

namespace logic::card::reinforce {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_card_reinforce";
    static constexpr const char* TAG = "card reinforce local data";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}
    static local_data& getInstance();

    // The first row of that grade and level; null for a negative argument
    // or no match.
    const reinforce_data* get_data(std::int64_t in_grade, std::int64_t in_level) const;
    const std::vector<reinforce_data>& data() const { return data_; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<reinforce_data> data_;
};

}  // namespace logic::card::reinforce
