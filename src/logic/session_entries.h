#pragma once
// Gives the session its reset in the game manager's logout list. Holds no
// state.
namespace logic {

class session_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic
