#pragma once
// Gives the survival level table, the survival store (and what logout puts
// back) and the level upload of the sync batch their places in the game
// manager's start-up lists. Holds no state.
namespace logic::survival {

class survival_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::survival
