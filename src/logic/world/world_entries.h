#pragma once
// Gives the world table, the world progress store and the resets of the world
// records, requests and manager their places in the game manager's start-up
// and logout lists. Holds no state.
namespace logic::world {

class world_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::world
