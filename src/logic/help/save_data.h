#pragma once
// The help store "help_data": the seen help types as one enciphered object
// of list positions ("0", "1", ...) to types.
#include "logic/user/save_data_pattern.h"

namespace logic::help {

class save_data : public user::account_store<save_data, user::save_data_pattern> {
public:
    static constexpr const char* DATA_NAME = "help_data";

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    // Writes the seen list; false when the store cannot be written.
    bool save();
    // Adds the stored types to the seen list (nothing saved, nothing sent);
    // false when there is no readable store.
    bool load();
};

}  // namespace logic::help
