#pragma once
// The chapter table ("data/kolly_data"): the rows that stages name as
// their chapters, in file order. It loads once; a row without "index" takes
// its place in the table as its number.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logic/table/guarded_local_data.h"
#include "stages/game/chapter/chapter_data.h"

namespace stages::game::chapter {

class local_data : public logic::table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_data";
    static constexpr const char* TAG = "chapter data local";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}
    static local_data& getInstance();

    // The first row, in file order, with that chapter number; none when no
    // row has it.
    const chapter_data* get_data_using_index(std::uint32_t in_index) const;
    const std::vector<std::unique_ptr<chapter_data>>& data() const { return data_; }
    // True at or past the number of rows.
    bool is_surpass_max_level(std::uint32_t in_position) const { return data_.size() <= in_position; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<std::unique_ptr<chapter_data>> data_;
};

}  // namespace stages::game::chapter
