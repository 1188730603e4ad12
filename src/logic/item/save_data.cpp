/*
 * Moves the item table into and out of the account's store. load must run once before save does
 * anything; after that, each save rebuilds the whole object from the table, so a partial update is
 * not possible.
 */
#include "logic/item/save_data.h"

#include <string>

#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"

namespace logic::item {

bool save_data::load() {
    // Set before the read, so a missing or unreadable store still allows later saves; otherwise a
    // new player's items could not be stored.
    did_load_ = true;
    const std::optional<json> items = read_nested(KEY_INFO);
    if (!items) return false;
    item_info_manager& table = item_info_manager::getInstance();
    for (const auto& [key, value] : items->items()) {
        if (value.is_null()) continue;
        std::uint32_t index = 0;
        try {
            std::size_t used = 0;
            const unsigned long number = std::stoul(key, &used);
            // stoul stops at the first character that is no digit, so "3x" would pass as 3 without
            // the length test. A key of "-1" wraps to a huge number and falls to the range test.
            if (used != key.size() || item_enum::ITEM_END <= number) continue;
            index = static_cast<std::uint32_t>(number);
        } catch (const std::exception&) {
            // Thrown for a key without digits or a number too large; only that entry is skipped.
            continue;
        }
        if (item_info_data* info = table.get_info(index)) info->load(value);
    }
    return true;
}

bool save_data::save() {
    if (!did_load_) return false;
    item_info_manager& table = item_info_manager::getInstance();
    json items = json::object();
    for (std::uint32_t index = item_enum::ITEM_START; index < item_enum::ITEM_END; ++index) {
        const item_info_data* info = table.get_info(index);
        items[std::to_string(index)] = info ? info->save() : json();
    }
    json object = json::object();
    object[KEY_INFO] = std::move(items);
    return write_object(object);
}

}  // namespace logic::item
