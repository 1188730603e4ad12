/*
 * Keeps waiting popups in arrival order and hands out one per take, with an exception for one type
 * at the head.
 */
#include "logic/game/popup_queue.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace logic::game {

popup_queue& popup_queue::getInstance() {
    return common_lib::owner::account().get<popup_queue>(
        [] { return std::unique_ptr<popup_queue>(new popup_queue(guard{})); });
}

bool popup_queue::push(unsigned in_type, rt::payload in_obj) {
    list_.emplace_back(in_type, std::move(in_obj));
    return true;
}

std::optional<popup_queue_data> popup_queue::take() {
    if (list_.empty()) return std::nullopt;
    // Types 2, 0, 5 come out as 0, 5, 2; a lone 2 comes out at once.
    const bool second = 1 < list_.size() && TYPE_DRESS_COMPLETE_CHALLENGE == list_.front().type();
    auto at = list_.begin() + (second ? 1 : 0);
    popup_queue_data entry = std::move(*at);
    list_.erase(at);
    return entry;
}

}  // namespace logic::game
