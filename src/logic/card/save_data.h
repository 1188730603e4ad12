#pragma once
// The card store "card_data": the copies owned under "i" and the two
// equip slots the player keeps ("e_s1", "e_s2"), as one enciphered object,
// written whole after every change. Nothing is written before the store
// has been read once in this process, so start-up cannot overwrite it.
#include "logic/user/save_data_pattern.h"

namespace logic::card {

class save_data : public user::save_data_pattern {
public:
    static constexpr const char* DATA_NAME = "card_data";

    static save_data& getInstance();

    // False when there is no readable store (the cards keep their state).
    bool load();
    bool save();

private:
    save_data() : save_data_pattern(DATA_NAME) {}

    bool did_load_ = false;
};

}  // namespace logic::card
