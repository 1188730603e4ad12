#pragma once
// Gives the stage-help table their places in the game manager's start-up and
// logout lists. Holds no state.
namespace logic::stage_help {

class stage_help_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::stage_help
