#pragma once
// Gives the popups of the start-up path their kinds (the network error,
// the required update and the upload cover) and hands the request queue
// and the resource update the way to open and close the network error;
// the resource update also tells through it that its files are damaged or
// could not be written, and so do the local stores, whenever a record
// cannot be saved.
// Holds no state.
#include <functional>

namespace ui::popups::network_error {

class start_up_popups {
public:
    // Registers kinds 54, 57 and 85 and connects the request queue and the
    // local stores' write failures; called once when the program starts.
    static void install();
    // Opens the network error with the function its button runs.
    static bool show_network_error(std::function<void()> in_retry);
    // Tells the player the game could not read or write its own files (a
    // damaged archive, a full disk), in the message popup whose one button
    // (or a tap beside it) runs in_retry.
    static bool show_file_write_failure(std::function<void()> in_retry);
    static bool hide_network_error();
    static bool show_update_confirm();
};

}  // namespace ui::popups::network_error
