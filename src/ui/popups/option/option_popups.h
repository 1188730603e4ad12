#pragma once
// Gives the option popup, the network-mode choice, the service terms and,
// in builds with the debug tools, the developers' popup their kinds in the popup factory.
// Holds no state.
namespace ui::popups::option {

class option_popups {
public:
    // Registers kinds 39, 83, 92 and (debug tools) 60; called once when the
    // program starts.
    static void install();
};

}  // namespace ui::popups::option
