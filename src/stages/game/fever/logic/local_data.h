#pragma once
// The fever table ("data/kolly_fever"): row n tunes fever level n. Every
// load reads the file again and replaces the rows; numbers standing among
// the rows are passed over.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/table/local_data_base.h"
#include "stages/game/fever/logic/fever_data.h"

namespace stages::game::fever::logic {

class local_data : public ::logic::table::local_data_base {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_fever";
    static constexpr const char* TAG = "fever local data";

    explicit local_data(guard) : local_data_base(FILENAME, TAG) {}
    static local_data& getInstance();

    // None at or past the row count.
    const fever_data* get_data(std::uint32_t in_level) const;
    // The index of the last row (0 for an empty table).
    std::uint32_t max_level() const;

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<fever_data> data_;
};

}  // namespace stages::game::fever::logic
