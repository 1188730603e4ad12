#pragma once
// A request to show the help popup for one help type, handed to the popup
// as its argument or kept waiting while the popup is open.
#include <functional>

#include "logic/help/help_enum.h"

namespace logic::help {

struct help_request {
    help_type type{};
    // Run by the help popup when it finally closes, if this was the last
    // request it showed. The caller guards what it captures.
    std::function<void()> callback;
    // True: taps outside the popup are ignored and its confirm button shows
    // after a short delay; false: it can be dismissed at once.
    bool is_remove_click_event = true;
};

}  // namespace logic::help
