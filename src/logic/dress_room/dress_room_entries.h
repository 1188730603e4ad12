#pragma once
// Gives the dress-part and full-set tables their places in the game
// manager's start-up queue. Holds no state.
namespace logic::dress_room {

class dress_room_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::dress_room
