#pragma once
// The enemy table ("data/kolly_monster"): row n is enemy kind n. It loads
// once with the other tables at start-up.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/table/guarded_local_data.h"
#include "obj/monster/monster_data.h"

namespace obj::monster {

class local_data : public ::logic::table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_monster";
    static constexpr const char* TAG = "monster_local_data";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}
    static local_data& getInstance();

    // The kind's row; none past the end of the table.
    const monster_data* get_data(std::uint32_t in_type) const;
    const std::vector<monster_data>& get_data_vec() const { return data_; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<monster_data> data_;
};

}  // namespace obj::monster
