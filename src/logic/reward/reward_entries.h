#pragma once
// Gives the stage reward table its place in the game manager's start-up
// list, and the server's reward tables theirs in the overall-info batch.
// Holds no state.
namespace logic::reward {

class reward_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::reward
