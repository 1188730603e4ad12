#pragma once
// Gives the stage-pass table their places in the game manager's start-up and
// logout lists. Holds no state.
namespace logic::stage_buy {

class stage_buy_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::stage_buy
