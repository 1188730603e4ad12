#pragma once
// The achievement store "achievement_data": {"i": the progress as
// achievement_info_manager saves it}, enciphered. Nothing is written
// before the store has been read once in this process, so start-up cannot
// overwrite it.
#include "logic/user/save_data_pattern.h"

namespace logic::achievement {

class save_data : public user::account_store<save_data, user::save_data_pattern> {
public:
    static constexpr const char* DATA_NAME = "achievement_data";

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    // False when there is no readable store (the progress stays as it is).
    bool load();
    bool save();

private:
    bool did_load_ = false;
};

}  // namespace logic::achievement
