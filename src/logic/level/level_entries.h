#pragma once
// Gives the level table their places in the game manager's start-up and logout
// lists. Holds no state.
namespace logic::level {

class level_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::level
