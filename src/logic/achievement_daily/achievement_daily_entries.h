#pragma once
// Gives the daily-goal table, its store and its requests their places in
// start-up, logout and the basic-info and sync batches. Holds no state.
namespace logic::achievement_daily {

class achievement_daily_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::achievement_daily
