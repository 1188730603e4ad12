#pragma once
// Gives the world graph table their places in the game manager's start-up and
// logout lists. Holds no state.
namespace logic::all_world {

class all_world_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::all_world
