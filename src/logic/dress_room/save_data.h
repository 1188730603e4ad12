#pragma once
// The dress store "dress_room_data", plain fields: "full_set_info", the
// owned sets' experience by set index, and "full_current_full_set_index",
// the worn set.
#include "logic/user/account_store.h"

namespace logic::dress_room {

class save_data : public user::account_store<save_data> {
public:
    static constexpr const char* DATA_NAME = "dress_room_data";
    static constexpr const char* KEY_FULL_SET_INFO = "full_set_info";
    static constexpr const char* KEY_CURRENT_FULL_SET_INDEX = "full_current_full_set_index";

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    // Writes both keys; false when the store cannot be written.
    bool save();
    // Loads the records, then wears the stored set if it is owned (nothing
    // saved, raised or sent); false without a readable "full_set_info".
    bool load();
};

}  // namespace logic::dress_room
