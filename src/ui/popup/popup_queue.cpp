/*
 * Stores popup requests in a vector and turns one of them into a visible popup on each pop().
 * push() only appends; pop() picks an entry, removes it and hands it to show_entry(), which maps
 * the type to a GPU popup or to the level manager. The next entry waits until someone calls pop()
 * again.
 */
#include "ui/popup/popup_queue.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/level/level_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup_btn_data.h"

namespace ui::popup {

namespace {
using gpu::popup_enums;
// The Confirm button of the message popup.
constexpr unsigned BTN_CONFIRM = 2;
}  // namespace

popup_queue& popup_queue::getInstance() {
    return common_lib::owner::account().get<popup_queue>(
        [] { return std::unique_ptr<popup_queue>(new popup_queue(guard{})); });
}

bool popup_queue::push(unsigned in_type, rt::payload in_obj) {
    list_.emplace_back(in_type, std::move(in_obj));
    return true;
}

bool popup_queue::pop() {
    if (list_.empty()) return false;
    // With a dress-challenge entry followed by a chapter-clear entry, index 1 is taken and the
    // dress entry stays. On the next pop the size is 1, so it is taken itself.
    const bool second = 1 < list_.size() && TYPE_DRESS_COMPLETE_CHALLENGE == list_.front().type();
    auto at = list_.begin() + (second ? 1 : 0);
    // The entry is moved out and erased before it is shown, so a nested pop() cannot meet it
    // again, and the local stays valid while list_ changes.
    popup_queue_data entry = std::move(*at);
    list_.erase(at);
    // The popup shown may pop again from inside this call once it hides.
    show_entry(entry);
    return true;
}

void popup_queue::show_entry(const popup_queue_data& in_entry) {
    auto& popups = gpu::popup_manager::getInstance();
    // The level-up popup ignores the payload, the common popup reads it as text, and the rest
    // receive it unchanged.
    switch (in_entry.type()) {
        case TYPE_LEVEL_UP: logic::level::level_manager::getInstance().show_levelup_popup(); break;
        case TYPE_COMMON_POPUP:
            popups.show_common_popup(in_entry.obj().as_text(),
                                     {std::make_shared<popups::common::common_popup_btn_data>(BTN_CONFIRM, nullptr)});
            break;
        case TYPE_DRESS_COMPLETE_CHALLENGE:
            popups.show(popup_enums::POPUP_DRESS_CHALLENGE_COMPLETE, in_entry.obj());
            break;
        case TYPE_CHAPTER_CLEAR: popups.show(popup_enums::POPUP_CHAPTER_CLEAR, in_entry.obj()); break;
        case TYPE_SURVIVAL_SET_LEAGUE: popups.show(popup_enums::POPUP_SURVIVAL_SET_LEAGUE, in_entry.obj()); break;
        default: break;  // consumed without a popup
    }
}

}  // namespace ui::popup
