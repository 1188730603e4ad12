/*
 * Loads and saves the achievement progress by passing one JSON value between the account store and
 * achievement_info_manager.
 */
#include "logic/achievement/save_data.h"

#include <optional>

#include "logic/achievement/achievement_info_manager.h"

namespace logic::achievement {

bool save_data::load() {
    // Set before the read, so a missing or unreadable store still allows later saves.
    did_load_ = true;
    const std::optional<json> object = read_object();
    if (!object) return false;
    const auto info = object->find(KEY_INFO);
    if (info == object->end()) return true;
    return achievement_info_manager::getInstance().load(*info);
}

bool save_data::save() {
    if (!did_load_) return false;
    return write_object(json{{KEY_INFO, achievement_info_manager::getInstance().save()}});
}

}  // namespace logic::achievement
