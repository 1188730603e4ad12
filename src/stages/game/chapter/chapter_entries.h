#pragma once
// Gives the chapter table its place in the game manager's start-up list
// and lets the stage table sum its stages' chapter lengths from it. Holds
// no state.
namespace stages::game::chapter {

class chapter_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace stages::game::chapter
