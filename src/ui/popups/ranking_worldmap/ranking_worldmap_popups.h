#pragma once
// Gives the world-map ranking its kind in the popup factory. Holds no state.
namespace ui::popups::ranking_worldmap {

class ranking_worldmap_popups {
public:
    // Registers kind 86; called once when the program starts.
    static void install();
};

}  // namespace ui::popups::ranking_worldmap
