#pragma once
// Gives the server's goods list its place in the overall-info batch. Holds
// no state.
namespace logic::shop {

class shop_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::shop
