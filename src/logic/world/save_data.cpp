/*
 * Turns the progress records into one JSON object keyed by decimal world index, and back. Loading
 * goes through get_data, so a stored world without a record gets one, and records the store does
 * not name stay as they are.
 */
#include "logic/world/save_data.h"

#include <cstdint>
#include <optional>
#include <string>

#include "logic/util/decimal_key.h"
#include "logic/world/info/world_info_manager.h"

namespace logic::world {

bool save_data::save() {
    json records = json::object();
    for (const auto& [index, record] : info::world_info_manager::getInstance().data())
        records[std::to_string(index)] = record.save();
    json object = json::object();
    object[KEY_INFO] = std::move(records);
    return write_object(object);
}

bool save_data::load() {
    const std::optional<json> records = read_nested(KEY_INFO);
    if (!records) return false;
    info::world_info_manager& worlds = info::world_info_manager::getInstance();
    for (const auto& [name, value] : records->items()) {
        const std::optional<std::uint32_t> index = util::decimal_key<std::uint32_t>(name);
        // A malformed name or null value skips that entry only.
        if (!index || value.is_null()) continue;
        worlds.get_data(*index)->load(value);
    }
    return true;
}

}  // namespace logic::world
