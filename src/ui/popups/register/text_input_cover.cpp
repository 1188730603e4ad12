/*
 * Works out whether a text entry may show from three things: the host's wish, a common popup's
 * announcement and the popup manager's view of the entry's place. Each frame, both bus events and
 * set_wanted() all lead to refresh(), the one place that shows or hides the entry.
 */
#include "ui/popups/register/text_input_cover.h"

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "runtime/display/container.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"

namespace ui::popups::register_ {

namespace {
const ui::popup::gpu::popup* popup_holding(const rt::display_object& in_node) {
    // The walk starts at the node itself and ends at the nearest popup. A host outside any popup
    // gives null, and then only the common popup flag can cover the entry.
    for (const rt::display_object* node = &in_node; node; node = node->parent())
        if (const auto* holder = dynamic_cast<const ui::popup::gpu::popup*>(node)) return holder;
    return nullptr;
}
}  // namespace

text_input_cover::text_input_cover(std::weak_ptr<rt::text_input> in_entry, rt::display_object& in_host)
    : entry_(std::move(in_entry)), host_(in_host) {
    frame_listener_ = host_.add_listener(rt::display_events::ENTER_FRAME, [this](rt::event&) { refresh(); });
    auto& bus = logic::game::game_bus::getInstance();
    popup_show_listener_ = bus.add_listener(logic::game::game_enum::EVENT_COMMON_POPUP_SHOW, [this](rt::event&) {
        common_popup_up_ = true;
        refresh();
    });
    popup_hide_listener_ = bus.add_listener(logic::game::game_enum::EVENT_COMMON_POPUP_HIDE, [this](rt::event&) {
        common_popup_up_ = false;
        refresh();
    });
}

void text_input_cover::set_wanted(bool in_shown) {
    wanted_ = in_shown;
    refresh();
}

void text_input_cover::refresh() {
    auto entry = entry_.lock();
    if (!entry) return;
    const auto* holder = popup_holding(host_);
    const rt::rect place = entry->transformation_to(nullptr).transform_rect(entry->local_bounds());
    covered_ = common_popup_up_ || (holder && ui::popup::gpu::popup_manager::getInstance().is_covered(*holder, place));
    const bool shown = wanted_ && !covered_;
    // Compared with the entry's own state, so show() and hide() are called on a change and not at
    // every frame.
    if (shown == entry->shown()) return;
    if (shown)
        entry->show();
    else
        entry->hide();
}

}  // namespace ui::popups::register_
