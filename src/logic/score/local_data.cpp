/*
 * Reads the score table into one optional array of points, indexed by event number, and answers
 * lookups from it.
 */
#include "logic/score/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::score {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

std::uint32_t local_data::get_score(score_type in_type) const {
    // The range check is needed because a score_type can be made from any number.
    if (!data_ || score_enum::TYPE_COUNT <= to_index(in_type)) return 0;
    return (*data_)[to_index(in_type)];
}

std::string local_data::build_records(const rt::json_value& in_table) {
    using points = std::array<std::uint32_t, score_enum::TYPE_COUNT>;
    // Dropped before reading, so a reload that yields no row leaves every score at 0 instead of
    // the old points.
    data_.reset();
    // Every row holds all the points; the last one in the file counts.
    return table::read_records<points>(
        in_table, table::null_row::skip,
        [](points& out_points, const rt::json_value& in_row) {
            for (std::uint32_t type = 0; type < score_enum::TYPE_COUNT; ++type)
                out_points[type] = table::row_reader::read_uint(in_row, KEYS[type]);
        },
        [this](points&& in_points, std::size_t) { data_ = in_points; });
}

}  // namespace logic::score
