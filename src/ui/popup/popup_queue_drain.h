#pragma once
// Lets the logic's popup queue out, one entry at a time: each pop shows the
// next entry's popup, and the popups that take part pop again when they
// hide.
#include "logic/game/popup_queue_data.h"

namespace ui::popup {

class popup_queue_drain {
public:
    // False when the queue is empty; otherwise takes the next entry and
    // shows its popup (an entry of an unknown type shows nothing) and true.
    static bool pop();

private:
    static void show_entry(const logic::game::popup_queue_data& in_entry);
};

}  // namespace ui::popup
