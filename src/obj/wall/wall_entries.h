#pragma once
// Gives the wall-pattern table its place in the game manager's start-up
// list. Holds no state.
namespace obj::wall {

class wall_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace obj::wall
