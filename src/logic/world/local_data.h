#pragma once
// The world table: every world with its stage graph, one record per row
// in file order, loaded once at start-up. Two rows of one index are both
// kept; lookups find the first.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logic/table/guarded_local_data.h"
#include "logic/world/data/world_data.h"

namespace logic::world {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_world";
    static constexpr const char* TAG = "world_local_data";

    explicit local_data(guard);
    static local_data& getInstance();

    const std::vector<std::unique_ptr<data::world_data>>& data() const { return data_; }
    data::world_data* get_data_using_index(std::uint32_t in_index) const;

protected:
    std::string build_records(const rt::json_value& in_table) override;
    void on_built() override;

private:
    std::vector<std::unique_ptr<data::world_data>> data_;
};

}  // namespace logic::world
