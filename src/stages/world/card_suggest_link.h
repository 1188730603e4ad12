#pragma once
// The card suggestion's place in the world map's after-game popups: the
// link asks the card rules whether to suggest the card shop now. Holds no
// state beyond its place.
namespace stages::world {

class card_suggest_link {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace stages::world
