#pragma once
// Gives the store of the help tips shown and the reset of the help tips their
// places in the game manager's start-up and logout lists. Holds no state.
namespace logic::help {

class help_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::help
