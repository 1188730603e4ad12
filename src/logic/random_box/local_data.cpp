/*
 * Holds the random-box rows for the whole application and finds them by box index. A table load
 * builds the rows anew in file order and replaces the old ones in one step. Pointers from get_data
 * lead into those rows, so they must not be kept across a load.
 */
#include "logic/random_box/local_data.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::random_box {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const random_box_data* local_data::get_data(std::int32_t in_index) const {
    // Compares each row's own index, not its position, so gaps or another order in the table do no
    // harm here.
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [in_index](const random_box_data& in_row) { return in_row.index() == in_index; });
    return found == rows_.end() ? nullptr : &*found;
}

// Built apart and swapped in whole, so a broken table leaves the old rows.
std::string local_data::build_records(const rt::json_value& in_table) {
    std::vector<random_box_data> rows;
    std::string broken = table::read_records<random_box_data>(
        in_table, table::null_row::skip, [](random_box_data& out_row, const rt::json_value& in_row) { out_row.load(in_row); },
        [&rows](random_box_data&& in_row, std::size_t) { rows.push_back(in_row); });
    // An empty text means every record was read; otherwise the text goes back to the caller and
    // the new rows are discarded.
    if (broken.empty()) rows_ = std::move(rows);
    return broken;
}

}  // namespace logic::random_box
