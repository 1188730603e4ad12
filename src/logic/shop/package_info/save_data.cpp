/*
 * Moves the offers' counters and the last day seen between one stored object and the two managers
 * that own them. load must run before save, which otherwise writes nothing.
 */
#include "logic/shop/package_info/save_data.h"

#include <optional>

#include "logic/shop/package_info/package_info_manager.h"
#include "logic/shop/package_manager.h"

namespace logic::shop::package_info {

bool save_data::load() {
    // Set before reading, so that saving is also allowed after finding no store, as on a first
    // start.
    did_load_ = true;
    const std::optional<json> object = read_object();
    if (!object) return false;
    const auto offers = object->find(KEY_INFO);
    const auto today = object->find(KEY_TODAY);
    // Without usable counters the day is not handed on either, so both owners keep what they had.
    if (object->end() == offers || !offers->is_object()) {
        keep_unreadable_record("\"i\" is missing or no object");
        return false;
    }
    package_info_manager::getInstance().load(*offers);
    // A missing day matches no date, so the day check counts a new day.
    if (object->end() != today) package_manager::getInstance().load(*today);
    return true;
}

bool save_data::save() {
    if (!did_load_) return false;
    json object = json::object();
    object[KEY_INFO] = package_info_manager::getInstance().save();
    object[KEY_TODAY] = package_manager::getInstance().save();
    return write_object(object);
}

}  // namespace logic::shop::package_info
