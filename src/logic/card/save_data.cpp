/*
 * Reads and writes the card store as one object gathered from card_info_manager, card_manager and
 * the pending action and charge held here. Since each write replaces the whole object, load must
 * restore every part before anything is saved. A paid change runs through save_with_charge: write
 * with the charge, set the player's balance, write again without it.
 */
#include "logic/card/save_data.h"

#include <optional>

#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/user/user_data.h"

namespace logic::card {

namespace {

// A charge with a missing or wrongly typed part counts as none, so no balance is set from it.
std::optional<save_data::charge> read_charge(const save_data::json& in_object) {
    const auto found = in_object.find(save_data::KEY_CHARGE);
    if (found == in_object.end() || !found->is_object()) return std::nullopt;
    const auto pay = found->find("pay");
    const auto balance = found->find("balance");
    if (pay == found->end() || balance == found->end() || !pay->is_number_integer() || !balance->is_number())
        return std::nullopt;
    return save_data::charge{pay->get<std::uint32_t>(), balance->get<double>()};
}

std::optional<save_data::pending_action> read_pending(const save_data::json& in_object) {
    const auto found = in_object.find(save_data::KEY_PENDING);
    if (found == in_object.end() || !found->is_object()) return std::nullopt;
    // All or nothing: one missing or mistyped field discards the whole action.
    for (const char* key : {"pick", "src", "dst", "cost"})
        if (!found->contains(key) || !(*found)[key].is_number_integer()) return std::nullopt;
    for (const char* key : {"uid", "unique_str"})
        if (!found->contains(key) || !(*found)[key].is_string()) return std::nullopt;
    save_data::pending_action action;
    action.uid = (*found)["uid"].get<std::string>();
    action.pick_type = (*found)["pick"].get<std::int32_t>();
    // Optional, unlike the fields checked above: when absent it reads as 0, not a lesson.
    action.is_tutorial = 1 == found->value("tuto", 0);
    action.first = (*found)["src"].get<std::int32_t>();
    action.second = (*found)["dst"].get<std::int32_t>();
    action.unique_str = (*found)["unique_str"].get<std::string>();
    action.cost = (*found)["cost"].get<std::int64_t>();
    return action;
}

}  // namespace

bool save_data::load() {
    // Set before the read, so that a player without a store can still save, and so that the save
    // below is let through.
    did_load_ = true;
    const std::optional<json> object = read_object();
    if (!object) return false;
    if (const auto cards = object->find(KEY_INFO); cards != object->end())
        card_info_manager::getInstance().load(*cards);
    card_manager::getInstance().load(*object);
    // Must come before the save below, which would otherwise write the store without the pending
    // action.
    pending_ = read_pending(*object);
    if (const std::optional<charge> left = read_charge(*object)) {
        // charge_ is not set here, so the save that follows the payment writes the object without
        // the charge.
        pay(*left);
        save();
    }
    return true;
}

bool save_data::save() {
    if (!did_load_) return false;
    const auto& slots = card_manager::getInstance().saved_slots();
    json object = json::object();
    object[KEY_INFO] = card_info_manager::getInstance().save();
    object[card_manager::KEY_SLOT1] = slots[0];
    object[card_manager::KEY_SLOT2] = slots[1];
    if (pending_)
        object[KEY_PENDING] = json{{"uid", pending_->uid},
                                   {"pick", pending_->pick_type},
                                   {"tuto", pending_->is_tutorial ? 1 : 0},
                                   {"src", pending_->first},
                                   {"dst", pending_->second},
                                   {"unique_str", pending_->unique_str},
                                   {"cost", pending_->cost}};
    if (charge_) object[KEY_CHARGE] = json{{"pay", charge_->pay_type}, {"balance", charge_->balance}};
    return write_object(object);
}

bool save_data::save_with_charge(charge in_charge) {
    // Held only for the one write: save puts it into the object, and it is reset whether or not
    // that write succeeds.
    charge_ = in_charge;
    const bool saved = save();
    charge_.reset();
    if (!saved) return false;
    pay(in_charge);
    // Its result is not returned, since the purchase is already stored and paid by then.
    save();
    return true;
}

bool save_data::keep_pending(const pending_action& in_action) {
    pending_ = in_action;
    // A failed save skips the wait. pending_ stays set even when this returns false, so later
    // saves include it until it is forgotten.
    return save() && wait_written();
}

void save_data::drop_pending_unless_for(const std::string& in_uid) {
    if (!pending_ || pending_->uid == in_uid) return;
    pending_.reset();
    save();
}

// Sets the balance outright instead of subtracting, so paying the same charge again changes
// nothing further.
void save_data::pay(const charge& in_charge) {
    user::user_data& user = user::user_data::getInstance();
    if (shop::shop_enum::PAY_TYPE_RUBY == in_charge.pay_type) user.set_ruby(in_charge.balance);
    if (shop::shop_enum::PAY_TYPE_GOLD == in_charge.pay_type) user.set_gold(in_charge.balance);
}

}  // namespace logic::card
