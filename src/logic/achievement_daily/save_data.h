#pragma once
// The daily-goal store "achievement_daily_data": {"i": the day's progress
// as achievement_daily_info_manager saves it, "t": the refresh time},
// enciphered. Nothing is written before the store has been read once in
// this process, so start-up cannot overwrite it.
#include "logic/user/save_data_pattern.h"

namespace logic::achievement_daily {

class save_data : public user::account_store<save_data, user::save_data_pattern> {
public:
    static constexpr const char* DATA_NAME = "achievement_daily_data";
    static constexpr const char* KEY_TIME = "t";

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    // False when there is no readable store (the day stays as it is).
    bool load();
    bool save();

private:
    bool did_load_ = false;
};

}  // namespace logic::achievement_daily
