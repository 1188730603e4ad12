#pragma once
// Gives the stage reward table its place in the game manager's start-up
// list. Holds no state.
namespace logic::reward {

class reward_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::reward
