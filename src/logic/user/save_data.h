#pragma once
// The user store "user_data": the user record nested under "i" in the
// enciphered record. It writes nothing before its first load of the run, so
// a record that was never read cannot replace the stored one.
#include "logic/user/save_data_pattern.h"

namespace logic::user {

class save_data : public account_store<save_data, save_data_pattern> {
public:
    static constexpr const char* DATA_NAME = "user_data";

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    // Hands member "i" to the user record; true once a record was handed
    // over, whether the record took it or not.
    bool load();
    // Writes the user record; false before the first load of the run and
    // while the loaded record names another account than the one logging
    // in (its stores end first).
    bool save();

private:
    bool did_load_ = false;
};

}  // namespace logic::user
