#pragma once
// The random-box store "random_box_data": the free counts and the pick
// under "i", enciphered, written whole after every change. The box in use
// is not stored. Nothing is written before the store has been read once
// in this process, so start-up cannot overwrite it.
//
// A box drawn offline for gold is paid from the player record, another
// store: the gold balance after the charge ("charge": n) is written in the
// same write as the pick and cleared once the player record holds it; a
// store read with it still there (a kill between the two writes) sets that
// balance then, so the box is paid exactly once.
#include <optional>

#include "logic/user/save_data_pattern.h"

namespace logic::random_box {

class save_data : public user::account_store<save_data, user::save_data_pattern> {
public:
    static constexpr const char* DATA_NAME = "random_box_data";
    static constexpr const char* KEY_CHARGE = "charge";

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    // False when there is no readable store (the record keeps its values).
    bool load();
    bool save();
    // Saves the record with the gold balance, sets it, then saves again
    // without it. False, charging nothing, when the first write fails.
    bool save_with_charge(double in_gold_balance);

private:
    bool did_load_ = false;
    std::optional<double> charge_;
};

}  // namespace logic::random_box
