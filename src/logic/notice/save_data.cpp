/*
 * Copies the slots of notice_info_manager to and from the store, one entry per position. Saving
 * writes the slots as they stand in memory, so load() has to come first, or blank dates would take
 * the place of the stored ones.
 */
#include "logic/notice/save_data.h"

#include <memory>
#include <optional>
#include <string>

#include "common_lib/owner/owners.h"
#include "logic/notice/info/notice_info_manager.h"
#include "logic/notice/notice_enum.h"
#include "logic/util/decimal_key.h"

namespace logic::notice {

save_data& save_data::getInstance() {
    return common_lib::owner::application().get<save_data>([] { return std::unique_ptr<save_data>(new save_data()); });
}

bool save_data::load() {
    const std::optional<json> slots = read_nested(KEY_INFO);
    if (!slots) return false;
    info::notice_info_manager& infos = info::notice_info_manager::getInstance();
    for (const auto& [key, value] : slots->items()) {
        // Keys are text: "3" leads to slot 3, while "7" or a key that is no number leads to no
        // slot and is passed over.
        const std::optional<std::uint32_t> index = util::decimal_key<std::uint32_t>(key);
        info::notice_info_data* slot = index ? infos.get_info(*index) : nullptr;
        if (!slot || value.is_null()) continue;
        // The result is not looked at: a value that is no object leaves its own slot unchanged and
        // the remaining entries still load.
        slot->load(value);
    }
    return true;
}

bool save_data::save() {
    json slots = json::object();
    info::notice_info_manager& infos = info::notice_info_manager::getInstance();
    for (std::uint32_t index = 0; index < notice_enum::MAX_COUNT; ++index) {
        const info::notice_info_data* slot = infos.get_info(index);
        slots[std::to_string(index)] = slot ? slot->save() : json(nullptr);
    }
    return write_object(json{{KEY_INFO, slots}});
}

}  // namespace logic::notice
