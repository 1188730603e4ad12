#pragma once
// The world store "world_data": every world's progress record, by world
// index, under "world_info" in the enciphered record.
#include "logic/user/save_data_pattern.h"

namespace logic::world {

class save_data : public user::account_store<save_data, user::save_data_pattern> {
public:
    static constexpr const char* DATA_NAME = "world_data";
    static constexpr const char* KEY_INFO = "world_info";

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    // Writes every record; false when the store cannot be written.
    bool save();
    // Fills the records from the store; false when there is no readable
    // store, which leaves the records as the tables made them.
    bool load();
    // Does nothing: logout resets the records themselves, which saves.
    bool reset() { return true; }
};

}  // namespace logic::world
