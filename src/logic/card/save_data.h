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
#include <optional>

#include "logic/user/save_data_pattern.h"

namespace logic::card {

class save_data : public user::save_data_pattern {
public:
    static constexpr const char* DATA_NAME = "card_data";
    static constexpr const char* KEY_CHARGE = "charge";

    struct charge {
        // shop_enum's PAY_TYPE_RUBY or PAY_TYPE_GOLD.
        std::uint32_t pay_type = 0;
        double balance = 0;
    };

    static save_data& getInstance();

    // False when there is no readable store (the cards keep their state).
    // A charge left in it is paid and cleared.
    bool load();
    bool save();
    // Saves the copies as they stand now together with the charge, pays it
    // to the player record, then saves again without it. False, paying
    // nothing, when the first write fails.
    bool save_with_charge(charge in_charge);

private:
    save_data() : save_data_pattern(DATA_NAME) {}
    static void pay(const charge& in_charge);

    bool did_load_ = false;
    std::optional<charge> charge_;
};

}  // namespace logic::card
