#pragma once
// Gives the score table their places in the game manager's start-up and logout
// lists. Holds no state.
namespace logic::score {

class score_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::score
