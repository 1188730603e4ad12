#pragma once
// Gives the stage table, the stage progress store and the resets of the stage
// records, requests and manager their places in the game manager's start-up
// and logout lists. Holds no state.
namespace logic::stage_data {

class stage_data_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::stage_data
