/*
 * Reads and writes one boolean field of a stored record, going through read_object on each call.
 */
#include "logic/game/sync_pending_mark.h"

namespace logic::game {

sync_pending_mark& sync_pending_mark::getInstance() {
    static sync_pending_mark instance;
    return instance;
}

bool sync_pending_mark::is_set() {
    const std::optional<json> object = read_object();
    if (!object) return false;
    const auto it = object->find(KEY_SYNC_PENDING);
    // A missing or non-boolean field counts as not set.
    return it != object->end() && it->is_boolean() && it->get<bool>();
}

bool sync_pending_mark::set(bool in_pending) {
    // Starts from the record as read, so its other fields are written back too.
    json object = read_object().value_or(json::object());
    object[KEY_SYNC_PENDING] = in_pending;
    return write_object(object);
}

}  // namespace logic::game
