#pragma once
// Gives the coin table its place in the game manager's start-up list.
// Holds no state.
namespace logic::coin {

class coin_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::coin
