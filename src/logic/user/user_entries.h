#pragma once
// Gives the player's store and the reset of the player's record their places
// in the game manager's start-up and logout lists. Holds no state.
namespace logic::user {

class user_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::user
