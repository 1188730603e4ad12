#pragma once
// Keeps a platform text entry out of the way of the popups that cover it.
// The entry is drawn above the whole GPU tree, so a common message, a
// common confirm or the network-error popup shown over its popup would lie
// under it. While one of them shows, an entry that was showing is hidden;
// when it goes, the entry comes back. An entry its host had hidden stays
// hidden. Owned by the entry's host; the subscriptions end with it.
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_input.h"

namespace ui::popups::register_ {

class text_input_cover {
public:
    explicit text_input_cover(std::weak_ptr<rt::text_input> in_entry);
    text_input_cover(const text_input_cover&) = delete;
    text_input_cover& operator=(const text_input_cover&) = delete;

    // True while the entry is hidden only because a popup covers it.
    bool is_covered() const { return prev_show_txt_write_; }

private:
    void on_common_popup_show();
    void on_common_popup_hide();

    std::weak_ptr<rt::text_input> entry_;
    bool prev_show_txt_write_ = false;
    rt::subscription popup_show_listener_;
    rt::subscription popup_hide_listener_;
};

}  // namespace ui::popups::register_
