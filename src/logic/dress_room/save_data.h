#pragma once
// The dress store "dress_room_data", plain fields: "full_set_info", the
// owned sets' experience by set index, and "full_current_full_set_index",
// the worn set.
#include <memory>

#include "runtime/io/local_store.h"

namespace logic::dress_room {

class save_data {
    struct guard {};

public:
    static constexpr const char* DATA_NAME = "dress_room_data";
    static constexpr const char* KEY_FULL_SET_INFO = "full_set_info";
    static constexpr const char* KEY_CURRENT_FULL_SET_INDEX = "full_current_full_set_index";

    explicit save_data(guard) {}
    save_data(const save_data&) = delete;
    save_data& operator=(const save_data&) = delete;

    static save_data& getInstance();

    // Writes both keys; false when the store cannot be written.
    bool save();
    // Loads the records, then wears the stored set if it is owned (nothing
    // saved, raised or sent); false without a readable "full_set_info".
    bool load();

private:
    rt::local_store& record();
    std::unique_ptr<rt::local_store> record_;
};

}  // namespace logic::dress_room
