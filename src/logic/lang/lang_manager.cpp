/*
 * Loads the language table and answers text lookups from it. set_lang picks the embedded file by
 * platform, load_table decodes it, and store_row files each text under its row position and writes
 * that position into the matching lang_enum variable. A lookup then goes from id variable to
 * position to text, so data_ and the ids must always come from the same table.
 */
#include "logic/lang/lang_manager.h"

#include <memory>

#include "common_lib/data/embed_data.h"
#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/lang/lang_enum.h"
#include "logic/log/log.h"
#include "logic/util/text_lookup.h"
#include "logic/util/util.h"

namespace logic::lang {

lang_manager& lang_manager::getInstance() {
    return common_lib::owner::application().get<lang_manager>(
        [] { return std::unique_ptr<lang_manager>(new lang_manager(guard{})); });
}

// The ids are static and outlive the manager; without this reset they would keep positions in a
// table that no longer exists.
lang_manager::~lang_manager() {
    for (const lang_enum::text_id& id : lang_enum::all()) *id.value = lang_enum::NO_ROW;
}

bool lang_manager::set_lang(std::uint32_t in_type) {
    lang_type_ = in_type;
    load_table(common_lib::data::embed_data::get_text(conf::is_mobile() ? FILE_ENCIPHERED : FILE_PLAIN));
    hook_text_lookup();
    return true;
}

std::string lang_manager::get_text(std::uint32_t in_id) const {
    const auto found = data_.find(in_id);
    return found == data_.end() ? std::string() : found->second;
}

std::string text_of(std::int32_t in_id) {
    return lang_manager::getInstance().get_text(static_cast<std::uint32_t>(in_id));
}

bool lang_manager::load_table(std::string_view in_text) {
    rt::json_parse_result table = util::util::decode_json_data(in_text);
    if (table.ok() && !table.value.is_array() && !table.value.is_object())
        table.error = "the table is neither a list of rows nor an object of texts";
    if (!table.ok()) {
        log::log::getInstance().print_trace(TRACE_TAG, "onLoadedFile error : " + table.error);
        return false;
    }
    // Texts and ids are reset together: an id kept from the former table would point at an
    // unrelated row of the new one.
    data_.clear();
    for (const lang_enum::text_id& id : lang_enum::all()) *id.value = lang_enum::NO_ROW;
    std::uint32_t position = 0;
    if (table.value.is_array()) {
        // Element k is the row at position k; a null element leaves a gap.
        for (const rt::json_value& row : table.value) {
            // The position advances for skipped elements too: in a list of row, null, row, the
            // last row is stored at 2, not 1.
            if (row.is_object()) store_row(position, row.value(KEY_INDEX, rt::json_value()), row.value(KEY_STR, rt::json_value()));
            ++position;
        }
    } else {
        // The asset build's form: one member per row, named by its id.
        for (const auto& [name, text] : table.value.items()) store_row(position++, name, text);
    }
    return true;
}

void lang_manager::store_row(std::uint32_t in_position, const rt::json_value& in_name, const rt::json_value& in_text) {
    // Text and name are handled separately, so a row with a declared id but no string text still
    // gives the id its position, and reading it yields "".
    if (in_text.is_string()) data_[in_position] = in_text.get<std::string>();
    if (!in_name.is_string()) return;
    // A later row naming the same id takes the id; an undeclared name only
    // leaves its text at its position.
    if (std::int32_t* id = lang_enum::find(in_name.get<std::string>())) *id = static_cast<std::int32_t>(in_position);
}

void lang_manager::hook_text_lookup() const {
    // The function captures nothing and reads the id on each call, so it follows a later reload
    // without being set again.
    util::text_lookup::set([](std::string_view in_text_id) {
        const std::int32_t* id = lang_enum::find(in_text_id);
        return id ? getInstance().get_text(static_cast<std::uint32_t>(*id)) : std::string();
    });
}

}  // namespace logic::lang
