#pragma once
// Remembers across launches that an upload of local records has begun and
// not finished. The upload first empties each family of records on the
// server and then sends them again one by one; if the game is killed in
// between, the next login must upload again before it reads anything back,
// or the emptied server lists would be copied over the device.
//
// The mark is the top-level field "sync_pending" of the game settings
// store "game_data"; its other fields are left as they are.
#include "logic/user/save_data_pattern.h"

namespace logic::game {

class sync_pending_mark : public user::save_data_pattern {
public:
    static constexpr const char* DATA_NAME = "game_data";
    static constexpr const char* KEY_SYNC_PENDING = "sync_pending";

    static sync_pending_mark& getInstance();

    bool is_set();
    // Saved at once; false when the store could not be written.
    bool set(bool in_pending);

private:
    sync_pending_mark() : save_data_pattern(DATA_NAME) {}
};

}  // namespace logic::game
