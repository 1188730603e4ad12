#pragma once
// The survival opening notice's place in the world map's after-game
// popups: once the stage that opens survival is cleared, the notice says
// so, once ever. Holds no state beyond its place.
namespace stages::world {

class survival_first_open_link {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace stages::world
