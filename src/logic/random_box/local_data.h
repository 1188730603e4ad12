#pragma once
// The random-box table: the boxes in the order the file holds them, null
// rows left out. The offline draw picks a position 0 to n-1 and uses it as
// the box index, so the shipped rows are numbered 0 to n-1. Loaded once; a
// table that cannot be read keeps what it held before.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "logic/random_box/random_box_data.h"
#include "logic/table/guarded_local_data.h"

namespace logic::random_box {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_randombox";
    static constexpr const char* TAG = "random box local data";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}
    static local_data& getInstance();

    // The first row of that index; null when none has it.
    const random_box_data* get_data(std::int32_t in_index) const;
    std::size_t max_size() const { return rows_.size(); }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<random_box_data> rows_;
};

}  // namespace logic::random_box
