#pragma once
// Gives the achievement table, its store and its requests their places in
// start-up, logout and the basic-info and sync batches. Holds no state.
namespace logic::achievement {

class achievement_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::achievement
