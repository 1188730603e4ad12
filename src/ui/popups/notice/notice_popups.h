#pragma once
// Gives the notice popup its kind in the popup factory. Holds no state.
namespace ui::popups::notice {

class notice_popups {
public:
    // Registers kind 33; called once when the program starts.
    static void install();
};

}  // namespace ui::popups::notice
