#pragma once
// The wall-pattern table ("data/kolly_map"). It loads once; a pattern
// without "index" takes its place in the table as its number.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/table/guarded_local_data.h"
#include "obj/wall/wall_data.h"

namespace obj::wall {

class local_data : public ::logic::table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_map";
    static constexpr const char* TAG = "wall local data";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}
    static local_data& getInstance();

    // The first pattern with that number; none when no pattern has it.
    const wall_data* get_wall(std::int32_t in_index) const;
    const std::vector<wall_data>& data() const { return data_; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<wall_data> data_;
};

}  // namespace obj::wall
