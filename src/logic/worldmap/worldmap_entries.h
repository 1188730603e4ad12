#pragma once
// Gives the world-map table their places in the game manager's start-up and
// logout lists. Holds no state.
namespace logic::worldmap {

class worldmap_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::worldmap
