/*
 * Takes one entry at a time from the logic side's popup queue and shows the matching popup,
 * keeping no state of its own. The queue's take() decides which entry comes next; show_entry()
 * only translates its type into a call on the GPU popup manager or the level manager.
 */
#include "ui/popup/popup_queue_drain.h"

#include <memory>
#include <optional>

#include "logic/game/popup_queue.h"
#include "logic/level/level_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup_btn_data.h"

namespace ui::popup {

namespace {
using gpu::popup_enums;
using logic::game::popup_queue;
// The Confirm button of the message popup.
constexpr unsigned BTN_CONFIRM = 2;
}  // namespace

bool popup_queue_drain::pop() {
    // The optional owns the entry for the whole call, so a nested pop() that takes another one
    // leaves this one intact. Only an empty queue gives false: true means an entry was consumed,
    // even if its type shows nothing.
    std::optional<logic::game::popup_queue_data> entry = popup_queue::getInstance().take();
    if (!entry) return false;
    // The popup shown may pop again from inside this call once it hides.
    show_entry(*entry);
    return true;
}

void popup_queue_drain::show_entry(const logic::game::popup_queue_data& in_entry) {
    auto& popups = gpu::popup_manager::getInstance();
    // The message popup needs its payload as text, while level-up uses none of it.
    switch (in_entry.type()) {
        case popup_queue::TYPE_LEVEL_UP: logic::level::level_manager::getInstance().show_levelup_popup(); break;
        case popup_queue::TYPE_COMMON_POPUP:
            popups.show_common_popup(in_entry.obj().as_text(),
                                     {std::make_shared<popups::common::common_popup_btn_data>(BTN_CONFIRM, nullptr)});
            break;
        case popup_queue::TYPE_DRESS_COMPLETE_CHALLENGE:
            popups.show(popup_enums::POPUP_DRESS_CHALLENGE_COMPLETE, in_entry.obj());
            break;
        case popup_queue::TYPE_CHAPTER_CLEAR: popups.show(popup_enums::POPUP_CHAPTER_CLEAR, in_entry.obj()); break;
        case popup_queue::TYPE_SURVIVAL_SET_LEAGUE:
            popups.show(popup_enums::POPUP_SURVIVAL_SET_LEAGUE, in_entry.obj());
            break;
        default: break;  // consumed without a popup
    }
}

}  // namespace ui::popup
