#pragma once
// Gives the package store its place in the game manager's start-up and
// logout lists (the day rollover follows its load) and the package offers
// the server's purchase history of the basic-info batch. Holds no state.
namespace logic::shop {

class package_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::shop
