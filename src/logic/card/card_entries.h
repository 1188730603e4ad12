#pragma once
// Gives the card, compose and reinforce tables and the card store their
// places in the game manager's start-up lists. Holds no state.
namespace logic::card {

class card_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::card
