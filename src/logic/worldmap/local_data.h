#pragma once
// The world-map positions table: one record per world; a later row of an
// index replaces the earlier one. Read again on every load.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logic/table/local_data_base.h"
#include "logic/worldmap/worldmap_data.h"

namespace logic::worldmap {

class local_data : public table::local_data_base {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_worldmap";
    static constexpr const char* TAG = "worldmap_local_data";

    explicit local_data(guard);
    static local_data& getInstance();

    const std::vector<std::unique_ptr<worldmap_data>>& data() const { return data_; }
    worldmap_data* get_data_using_index(std::int32_t in_world_index) const;
    // Appends the record after dropping any of its index.
    void push_data(std::unique_ptr<worldmap_data> in_record);

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<std::unique_ptr<worldmap_data>> data_;
};

}  // namespace logic::worldmap
