#pragma once
// Gives the star-mode table their places in the game manager's start-up and
// logout lists. Holds no state.
namespace logic::starmode {

class starmode_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::starmode
