#pragma once
// Keeps a platform text entry out of the way of the popups drawn over it.
// The entry lies above the whole GPU tree, so a popup opened over the one
// holding it (a message, a question and its mascot, a visited room, a
// toast) would lie under it. The entry shows while its host wants it and
// no popup drawn above the host covers the entry's place; checked at every
// frame, it comes back when they go. A common message, confirm or
// network-error popup hides it from the moment it says it shows, before
// its pop-in has covered anything, until it says it hides. Owned by the
// entry's host; its listeners end with it.
#include <memory>

#include "runtime/display/display_object.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_input.h"

namespace ui::popups::register_ {

class text_input_cover {
public:
    // in_host: the node the entry is laid over, inside the popup holding it.
    text_input_cover(std::weak_ptr<rt::text_input> in_entry, rt::display_object& in_host);
    text_input_cover(const text_input_cover&) = delete;
    text_input_cover& operator=(const text_input_cover&) = delete;

    // What the host asks; applied at once where nothing covers the entry.
    void set_wanted(bool in_shown);
    bool is_wanted() const { return wanted_; }
    // True while a popup above the host covers the entry's place.
    bool is_covered() const { return covered_; }

private:
    void refresh();

    std::weak_ptr<rt::text_input> entry_;
    rt::display_object& host_;
    bool wanted_ = false;
    bool covered_ = false;
    // Between a common popup's show and hide events.
    bool common_popup_up_ = false;
    rt::subscription frame_listener_;
    rt::subscription popup_show_listener_;
    rt::subscription popup_hide_listener_;
};

}  // namespace ui::popups::register_
