#pragma once
// Gives the random-box table and store their places in the game manager's
// start-up lists. Holds no state.
namespace logic::random_box {

class random_box_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::random_box
