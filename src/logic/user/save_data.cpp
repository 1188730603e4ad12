#include "logic/user/save_data.h"

#include "logic/user/user_data.h"

namespace logic::user {

bool save_data::load() {
    did_load_ = true;
    const std::optional<json> info = read_nested(KEY_INFO);
    if (!info) return false;
    user_data::getInstance().load(*info);
    return true;
}

bool save_data::save() {
    if (!did_load_) return false;
    // The record names the account the device's stores belong to. Until
    // those stores of another account have ended, nothing of the account
    // logging in (its id, its nickname) is written over them: a quit before
    // that leaves the record naming the stores' own account, so the next
    // start still ends them instead of adopting them.
    if (user_data::getInstance().stores_name_another_account()) return false;
    json object = json::object();
    object[KEY_INFO] = user_data::getInstance().save();
    return write_object(object);
}

}  // namespace logic::user
