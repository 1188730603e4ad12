#pragma once
// The message store "message_data": {"i": the box as message_manager
// saves it, "f": the indexes of the server's messages in it}, enciphered. Nothing is written before the store has been read
// once in this process, so start-up cannot overwrite it.
#include "logic/user/save_data_pattern.h"

namespace logic::message {

class save_data : public user::account_store<save_data, user::save_data_pattern> {
public:
    static constexpr const char* DATA_NAME = "message_data";
    static constexpr const char* KEY_SERVER_INDEXES = "f";

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    // False when there is no readable store (the box stays as it is).
    bool load();
    bool save();

private:
    bool did_load_ = false;
};

}  // namespace logic::message
