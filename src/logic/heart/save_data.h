#pragma once
// The heart store "heart_data": the hearts, the slots and the device-clock
// second regeneration counts from (-1 when the record was full), as one
// enciphered object. Nothing is written before the store has been read once
// in this process, so start-up cannot overwrite it with the start values.
#include "logic/user/save_data_pattern.h"

namespace logic::heart {

class save_data : public user::account_store<save_data, user::save_data_pattern> {
public:
    static constexpr const char* DATA_NAME = "heart_data";

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    // Takes the stored record and regenerates what is due since; false when
    // there is no readable store (the record keeps its values).
    bool load();
    // False before the first load or when the store cannot be written.
    bool save();
    // A new player's record, stored; true.
    bool reset();

private:
    bool did_load_ = false;
};

}  // namespace logic::heart
