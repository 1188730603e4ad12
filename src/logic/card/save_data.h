#pragma once
// The card store "card_data": the copies owned under "i" and the two
// equip slots the player keeps ("e_s1", "e_s2"), as one enciphered object,
// written whole after every change. Nothing is written before the store
// has been read once in this process, so start-up cannot overwrite it.
//
// A card bought on the device is paid from the player record, another
// store. The balance after the charge ("charge": {"pay": pay type,
// "balance": n}) is written in the same write as the copies it buys and
// cleared once the player record holds it; a store read with it still
// there (a kill between the two writes) sets that balance then, so the
// purchase is paid exactly once.
//
// A reinforce or compose sent to the server is kept as "pending" ({"uid":
// the account it was sent for, "pick": pick type, "tuto": 0/1, "src",
// "dst", "unique_str", "cost": the gold shown}) from before it is sent
// until its answer is applied, in the same write as the copies that answer
// changes; one still there after a kill is settled at the next login of
// its account before the device's gold and copies are uploaded, the cost
// then charged on the device. One that names no account (an older build's)
// is not read.
#include <cstdint>
#include <optional>
#include <string>

#include "logic/user/save_data_pattern.h"

namespace logic::card {

class save_data : public user::account_store<save_data, user::save_data_pattern> {
public:
    static constexpr const char* DATA_NAME = "card_data";
    static constexpr const char* KEY_CHARGE = "charge";
    static constexpr const char* KEY_PENDING = "pending";

    struct charge {
        // shop_enum's PAY_TYPE_RUBY or PAY_TYPE_GOLD.
        std::uint32_t pay_type = 0;
        double balance = 0;
    };

    struct pending_action {
        // The account it was sent for.
        std::string uid;
        // card_enum's PICK_TYPE_REINFORCE or PICK_TYPE_COMPOSE.
        std::int32_t pick_type = 0;
        bool is_tutorial = false;
        std::int32_t first = 0;
        std::int32_t second = 0;
        std::string unique_str;
        // The gold the server charges for it (0 in a lesson).
        std::int64_t cost = 0;
    };

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    // False when there is no readable store (the cards keep their state).
    // A charge left in it is paid and cleared.
    bool load();
    bool save();
    // Saves the copies as they stand now together with the charge, pays it
    // to the player record, then saves again without it. False, paying
    // nothing, when the first write fails.
    bool save_with_charge(charge in_charge);

    // Keeps the action and returns once it is on disk; false when it could
    // not be written.
    bool keep_pending(const pending_action& in_action);
    const std::optional<pending_action>& pending() const { return pending_; }
    // Gone from the next write on (with the copies its answer changed).
    void forget_pending() { pending_.reset(); }
    // Forgets, and saves at once, an action kept for another account than
    // in_uid: it is not this player's to settle, nor to charge.
    void drop_pending_unless_for(const std::string& in_uid);

private:
    static void pay(const charge& in_charge);

    bool did_load_ = false;
    std::optional<charge> charge_;
    std::optional<pending_action> pending_;
};

}  // namespace logic::card
