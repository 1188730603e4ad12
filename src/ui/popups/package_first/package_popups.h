#pragma once
// Gives the six package offer popups and the special-package notice their
// kinds in the popup factory. Holds no state.
namespace ui::popups::package_first {

class package_popups {
public:
    // Registers kinds 52, 53, 93, 94, 95, 96 and 64; called once when the
    // program starts.
    static void install();
};

}  // namespace ui::popups::package_first
