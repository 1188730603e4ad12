#pragma once
// Popups that wait until a result screen has finished its own animation,
// shown one at a time: each pop shows the next entry, and the popups that
// take part pop again when they hide. A dress-challenge entry at the head
// waits behind the entry after it, so it comes last.
#include <vector>

#include "runtime/events/payload.h"
#include "ui/popup/popup_queue_data.h"

namespace ui::popup {

class popup_queue {
    struct guard {};

public:
    static constexpr unsigned TYPE_LEVEL_UP = 0;
    static constexpr unsigned TYPE_COMMON_POPUP = 1;
    static constexpr unsigned TYPE_DRESS_COMPLETE_CHALLENGE = 2;
    static constexpr unsigned TYPE_CHAPTER_CLEAR = 4;
    static constexpr unsigned TYPE_SURVIVAL_SET_LEAGUE = 5;

    explicit popup_queue(guard) {}
    popup_queue(const popup_queue&) = delete;
    popup_queue& operator=(const popup_queue&) = delete;

    static popup_queue& getInstance();

    // Appends an entry and shows nothing; true.
    bool push(unsigned in_type, rt::payload in_obj = {});
    // False when empty; otherwise takes the next entry and shows its popup
    // (an entry of an unknown type shows nothing) and true.
    bool pop();
    // Empties the queue; shows and hides nothing.
    void reset() { list_.clear(); }

private:
    void show_entry(const popup_queue_data& in_entry);

    std::vector<popup_queue_data> list_;
};

}  // namespace ui::popup
