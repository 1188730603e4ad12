#pragma once
// Gives the fever table its place in the game manager's start-up list.
// Holds no state.
namespace stages::game::fever::logic {

class fever_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace stages::game::fever::logic
