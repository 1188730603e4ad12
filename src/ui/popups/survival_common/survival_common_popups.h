#pragma once
// Gives the survival notice and the survival confirm their kinds in the
// popup factory. Holds no state.
namespace ui::popups::survival_common {

class survival_common_popups {
public:
    // Registers kinds 55 and 66; called once when the program starts.
    static void install();
};

}  // namespace ui::popups::survival_common
