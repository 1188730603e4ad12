#pragma once
// Gives the server's invitation reward steps their place in the
// overall-info batch. Holds no state.
namespace logic::invite {

class invite_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::invite
