#pragma once
// The package store "package_info": the offers' counters under "i" and the
// last day seen under "t", as one enciphered object. Nothing is written
// before the store has been read once in this process, so start-up cannot
// overwrite it with the start values.
#include "logic/user/save_data_pattern.h"

namespace logic::shop::package_info {

class save_data : public user::account_store<save_data, user::save_data_pattern> {
public:
    static constexpr const char* DATA_NAME = "package_info";
    static constexpr const char* KEY_TODAY = "t";

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    // Hands the stored counters and day to their owners; false when there
    // is no readable store (all stay at their start values).
    bool load();
    // False before the first load or when the store cannot be written.
    bool save();

private:
    bool did_load_ = false;
};

}  // namespace logic::shop::package_info
