#pragma once
// Gives the promotions their place in the overall-info batch and the ID
// share's picture its place in the basic-info batch. Holds no state.
namespace logic::event {

class event_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::event
