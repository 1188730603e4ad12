#pragma once
// The ready step's heroine panel: the heroine facing the player in the
// costume she wears now. A touch on her opens the dress room.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/figure/overview_character_abstract_gpu.h"

namespace ui::popups::start_info::info {

class character : public rt::container {
public:
    character();

    // Makes the heroine once the panel has a parent; nothing when she exists.
    void init_character();
    void clear_character();
    bool clear();

    ui::figure::overview_character_front_gpu* view() const { return character_.get(); }

private:
    void on_touch(rt::event& in_event);
    void make_touchable();

    std::unique_ptr<ui::figure::overview_character_front_gpu> character_;
    rt::subscription touch_listener_;
    rt::subscription loaded_listener_;
};

}  // namespace ui::popups::start_info::info
