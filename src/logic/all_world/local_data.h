#pragma once
// The world graph table: one all_world_data, made with the loader, so it
// is never missing. Every load links the file's worlds into it again
// (links already made stay) and numbers the worlds again.
#include <string>

#include "logic/all_world/all_world_data.h"
#include "logic/table/local_data_base.h"

namespace logic::all_world {

class local_data : public table::local_data_base {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_all_world";
    static constexpr const char* TAG = "all_world_local_data";

    explicit local_data(guard);
    static local_data& getInstance();

    all_world_data& data() { return data_; }
    const all_world_data& data() const { return data_; }
    void reset_data() { data_.reset(); }

protected:
    std::string build_records(const rt::json_value& in_table) override { return data_.load(in_table); }

private:
    all_world_data data_;
};

}  // namespace logic::all_world
