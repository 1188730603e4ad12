#pragma once
// Gives the option popup its kind in the popup factory. Holds no state.
namespace ui::popups::option {

class option_popups {
public:
    // Registers kind 39; called once when the program starts.
    static void install();
};

}  // namespace ui::popups::option
