#pragma once
// Popups that wait until a result screen has finished its own animation:
// the logic and the result screens queue a kind and its argument here, and
// the screens let them out one at a time (ui::popup::popup_queue_drain). A
// dress-challenge entry at the head waits behind the entry after it, so it
// comes last.
#include <optional>
#include <vector>

#include "logic/game/popup_queue_data.h"
#include "runtime/events/payload.h"

namespace logic::game {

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
    // Nothing when empty; otherwise removes the next entry and gives it.
    std::optional<popup_queue_data> take();
    // Empties the queue; shows and hides nothing.
    void reset() { list_.clear(); }

private:
    std::vector<popup_queue_data> list_;
};

}  // namespace logic::game
