#pragma once
// Gives the enemy table its place in the game manager's start-up list.
// Holds no state.
namespace obj::monster {

class monster_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace obj::monster
