#include "logic/card/save_data.h"

#include <memory>
#include <optional>

#include "common_lib/owner/owners.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"

namespace logic::card {

save_data& save_data::getInstance() {
    return common_lib::owner::account().get<save_data>([] { return std::unique_ptr<save_data>(new save_data()); });
}

bool save_data::load() {
    did_load_ = true;
    const std::optional<json> object = read_object();
    if (!object) return false;
    if (const auto cards = object->find(KEY_INFO); cards != object->end())
        card_info_manager::getInstance().load(*cards);
    card_manager::getInstance().load(*object);
    return true;
}

bool save_data::save() {
    if (!did_load_) return false;
    const auto& slots = card_manager::getInstance().saved_slots();
    json object = json::object();
    object[KEY_INFO] = card_info_manager::getInstance().save();
    object[card_manager::KEY_SLOT1] = slots[0];
    object[card_manager::KEY_SLOT2] = slots[1];
    return write_object(object);
}

}  // namespace logic::card
