/*
 * Turns the rows of the stage table into owned records and answers lookups over them by linear
 * scan. build_records refills data_ through two callbacks: the first loads a row and reports an
 * error text, the second settles the index and stores the record. Lookups hand out raw pointers to
 * records that data_ owns, so a rebuild ends their validity.
 */
#include "logic/stage_data/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/table/read_records.h"

namespace logic::stage_data {

local_data::local_data(guard) : guarded_local_data(FILENAME, TAG) {}

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

std::string local_data::build_records(const rt::json_value& in_table) {
    using record_ptr = std::unique_ptr<data::stage_data>;
    data_.clear();
    // A null row still holds its stage's place, as an empty stage.
    return table::read_records<record_ptr>(
        in_table, table::null_row::keep_empty,
        [](record_ptr& out_record, const rt::json_value& in_row) {
            return out_record->load(in_row) ? std::string() : std::string("the chapter list \"c\" is not a text");
        },
        [this](record_ptr&& in_record, std::size_t) {
            // Must run before the push, while data_.size() is still this record's own place: with
            // two records kept, a row whose index is -1 becomes 2. The survival test below then
            // reads the settled index.
            if (-1 == in_record->index()) in_record->set_index(static_cast<std::int32_t>(data_.size()));
            if (stage_data_enum::BASE_TYPE_SURVIVAL_MODE == in_record->base_type())
                survival_mode_index_ = in_record->index();
            data_.push_back(std::move(in_record));
        });
}

// The sign is tested before the cast, since a record index of -1 would otherwise turn into
// 4294967295 and match that argument.
data::stage_data* local_data::get_data_using_index(std::uint32_t in_index) const {
    for (const auto& record : data_)
        if (0 <= record->index() && static_cast<std::uint32_t>(record->index()) == in_index) return record.get();
    return nullptr;
}

data::stage_data* local_data::get_data_using_type(std::uint32_t in_base_type, std::uint32_t in_clear_type) const {
    for (const auto& record : data_)
        if (in_base_type == record->base_type() && in_clear_type == record->type()) return record.get();
    return nullptr;
}

}  // namespace logic::stage_data
