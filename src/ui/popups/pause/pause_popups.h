#pragma once
// Gives the pause popup its kind in the popup factory. Holds no state.
namespace ui::popups::pause {

class pause_popups {
public:
    // Registers kind 5; called once when the program starts.
    static void install();
};

}  // namespace ui::popups::pause
