#pragma once
// The achievement store "achievement_data": {"i": the progress as
// achievement_info_manager saves it}, enciphered. Nothing is written
// before the store has been read once in this process, so start-up cannot
// overwrite it.
#include "logic/user/save_data_pattern.h"

namespace logic::achievement {

class save_data : public user::save_data_pattern {
public:
    static constexpr const char* DATA_NAME = "achievement_data";

    static save_data& getInstance();

    // False when there is no readable store (the progress stays as it is).
    bool load();
    bool save();

private:
    save_data() : save_data_pattern(DATA_NAME) {}

    bool did_load_ = false;
};

}  // namespace logic::achievement
