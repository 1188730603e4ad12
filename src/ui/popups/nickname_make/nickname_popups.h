#pragma once
// Gives the nickname popups (the first name at login and the change from
// the options) and the optional-update popup their kinds in the popup
// factory. Holds no state.
namespace ui::popups::nickname_make {

class nickname_popups {
public:
    // Registers kinds 97, 98 and 58; called once when the program starts.
    static void install();
};

}  // namespace ui::popups::nickname_make
