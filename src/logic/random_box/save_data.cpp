/*
 * Joins the manager's record and an optional pending gold balance into one store object. load must
 * run first, since save refuses to write until it has.
 */
#include "logic/random_box/save_data.h"

#include "logic/random_box/random_box_manager.h"
#include "logic/user/user_data.h"

namespace logic::random_box {

bool save_data::load() {
    // Set before the read, so that a player with no store yet can still save later.
    did_load_ = true;
    const std::optional<json> object = read_object();
    if (!object) return false;
    const auto info = object->find(KEY_INFO);
    if (info == object->end() || !random_box_manager::getInstance().load(*info)) {
        keep_unreadable_record("no record object");
        return false;
    }
    const auto left = object->find(KEY_CHARGE);
    if (left != object->end() && left->is_number()) {
        user::user_data::getInstance().set_gold(left->get<double>());
        // charge_ is empty here, so this write drops the settled balance.
        save();
    }
    return true;
}

bool save_data::save() {
    if (!did_load_) return false;
    json object = json::object();
    object[KEY_INFO] = random_box_manager::getInstance().save();
    if (charge_) object[KEY_CHARGE] = *charge_;
    return write_object(object);
}

bool save_data::save_with_charge(double in_gold_balance) {
    charge_ = in_gold_balance;
    const bool saved = save();
    // Cleared on success and failure alike, so no later save carries an old balance.
    charge_.reset();
    if (!saved) return false;
    user::user_data::getInstance().set_gold(in_gold_balance);
    save();
    return true;
}

}  // namespace logic::random_box
