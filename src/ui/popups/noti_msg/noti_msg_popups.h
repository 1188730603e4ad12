#pragma once
// Gives the toast its kind in the popup factory. Holds no state.
namespace ui::popups::noti_msg {

class noti_msg_popups {
public:
    // Registers kind 36; called once when the program starts.
    static void install();
};

}  // namespace ui::popups::noti_msg
