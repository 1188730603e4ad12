#pragma once
// Gives the roulette's prize table its place in start-up. Holds no state.
namespace logic::ticket_shop {

class ticket_shop_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::ticket_shop
