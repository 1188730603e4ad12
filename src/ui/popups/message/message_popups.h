#pragma once
// Gives the message box its kind in the popup factory. Holds no state.
namespace ui::popups::message {

class message_popups {
public:
    // Registers kind 35; called once when the program starts.
    static void install();
};

}  // namespace ui::popups::message
