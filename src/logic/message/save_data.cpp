#include "logic/message/save_data.h"

#include <optional>

#include "logic/message/message_manager.h"

namespace logic::message {

bool save_data::load() {
    did_load_ = true;
    const std::optional<json> object = read_object();
    if (!object) return false;
    // A store written before the server's indexes were kept says nothing
    // of them: its box is uploaded as it stands.
    const auto indexes = object->find(KEY_SERVER_INDEXES);
    message_manager::getInstance().load_server_indexes(indexes == object->end() ? json() : *indexes);
    const auto list = object->find(KEY_INFO);
    if (list == object->end()) return true;
    return message_manager::getInstance().load(*list);
}

bool save_data::save() {
    if (!did_load_) return false;
    const message_manager& box = message_manager::getInstance();
    return write_object(json{{KEY_INFO, box.save()}, {KEY_SERVER_INDEXES, box.save_server_indexes()}});
}

}  // namespace logic::message
