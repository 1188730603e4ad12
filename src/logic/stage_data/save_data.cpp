/*
 * Moves stage results between the progress records of stage_info_manager and the store, as one
 * nested object keyed by the decimal stage index. With no results at all, save still writes that
 * object, empty.
 */
#include "logic/stage_data/save_data.h"

#include <cstdint>
#include <optional>

#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/util/decimal_key.h"

namespace logic::stage_data {

bool save_data::save() {
    json info = json::object();
    for (const auto& [index, record] : info::stage_info_manager::getInstance().data())
        if (record->has_result()) info[std::to_string(index)] = record->save();
    json object = json::object();
    object[KEY_INFO] = std::move(info);
    return write_object(object);
}

bool save_data::load() {
    const std::optional<json> info = read_nested(KEY_INFO);
    if (!info) return false;
    for (const auto& [key, value] : info->items()) {
        const std::optional<std::uint32_t> index = util::decimal_key<std::uint32_t>(key);
        // One bad entry does not spoil the load: a key that does not parse as an unsigned 32-bit
        // number, or a null value, is passed over and the rest still load.
        if (!index || value.is_null()) continue;
        info::stage_info_manager::getInstance().get_data(*index)->load(value);
    }
    return true;
}

}  // namespace logic::stage_data
