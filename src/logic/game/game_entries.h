#pragma once
// Gives the game settings store and the resets of the settings and of the
// game's requests their places in the game manager's start-up and logout
// lists. Holds no state.
namespace logic::game {

class game_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::game
