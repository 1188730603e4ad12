#pragma once
// Gives the heart store and the heart resets their places in the game
// manager's start-up and logout lists, and the heart requests their places
// in the login batches. Holds no state.
namespace logic::heart {

class heart_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::heart
