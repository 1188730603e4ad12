#pragma once
// The notice store "notice_data": {"i": {"0": slot 0, …, "4": slot 4}},
// enciphered. It keeps the five slots' dates across starts; the notice
// popup writes it each time it hides.
#include "logic/user/save_data_pattern.h"

namespace logic::notice {

class save_data : public user::save_data_pattern {
public:
    static constexpr const char* DATA_NAME = "notice_data";

    static save_data& getInstance();

    // True when the store was read; a missing or unreadable one leaves the
    // slots as they are (never shown, no mark).
    bool load();
    bool save();

private:
    save_data() : save_data_pattern(DATA_NAME) {}
};

}  // namespace logic::notice
