#pragma once
// Gives the tutorial engine to the logic and the popups below it (the
// tutorial port, and the help flags' "does a tutorial play"), and the
// scripts to the engine. Holds no state.
namespace tutorial::logic {

class tutorial_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace tutorial::logic
