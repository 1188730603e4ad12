#pragma once
// Gives the option popup and the network-mode choice their kinds in the
// popup factory. Holds no state.
namespace ui::popups::option {

class option_popups {
public:
    // Registers kinds 39 and 83; called once when the program starts.
    static void install();
};

}  // namespace ui::popups::option
