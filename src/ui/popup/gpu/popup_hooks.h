#pragma once
// Lets the game's logic open, hide and confirm through popups without
// knowing them: fills the popup hooks of the game manager and the session
// with the popup manager. The manager itself is reached only when a popup
// opens, so nothing is made at start-up. Holds no state.
namespace ui::popup::gpu {

class popup_hooks {
public:
    // Called once when the program starts, before the game manager opens
    // its first screen.
    static void install();
};

}  // namespace ui::popup::gpu
