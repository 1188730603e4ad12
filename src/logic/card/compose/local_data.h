#pragma once
// The compose table, rows in file order. Loaded once.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/card/compose/compose_data.h"
#include "logic/table/guarded_local_data.h"

namespace logic::card::compose {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_card_compose";
    static constexpr const char* TAG = "card compose data";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}
    static local_data& getInstance();

    // The first row of that grade; null for a negative grade or no match.
    const compose_data* get_data(std::int64_t in_grade) const;
    const std::vector<compose_data>& data() const { return data_; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<compose_data> data_;
};

}  // namespace logic::card::compose
