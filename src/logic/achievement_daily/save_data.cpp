/*
 * Moves the daily goals between the account store and the two managers that hold them, load
 * writing into both and save reading from both.
 */
#include "logic/achievement_daily/save_data.h"

#include <optional>

#include "logic/achievement_daily/achievement_daily_info_manager.h"
#include "logic/achievement_daily/achievement_daily_manager.h"

namespace logic::achievement_daily {

bool save_data::load() {
    // Set before the read, so that a first run with no store yet can still save later; set after
    // it, save would go on refusing.
    did_load_ = true;
    const std::optional<json> object = read_object();
    if (!object) return false;
    const auto info = object->find(KEY_INFO);
    if (info != object->end()) achievement_daily_info_manager::getInstance().load(*info);
    const auto time = object->find(KEY_TIME);
    if (time != object->end() && time->is_number())
        achievement_daily_manager::getInstance().set_refresh_time(time->get<double>());
    return true;
}

bool save_data::save() {
    if (!did_load_) return false;
    return write_object(json{{KEY_INFO, achievement_daily_info_manager::getInstance().save()},
                             {KEY_TIME, achievement_daily_manager::getInstance().refresh_time()}});
}

}  // namespace logic::achievement_daily
