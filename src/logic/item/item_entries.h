#pragma once
// Gives the item store and the item reset their places in the game
// manager's start-up and logout lists, and the item requests their places
// in the login batches. Holds no state.
namespace logic::item {

class item_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::item
