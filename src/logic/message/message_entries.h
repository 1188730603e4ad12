#pragma once
// Gives the message store and the box's upload their places in start-up,
// logout and the sync batch. Holds no state.
namespace logic::message {

class message_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::message
