#pragma once
// A small padlock that explains itself: a touch on it pops up a speech
// bubble (msg_small) centred 120 units above it, which shrinks away by
// itself. Item slots, HUD icons and shop screens place one where a feature
// is still closed; the bubble says when it opens.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/popups/survival_start_info/item/slot/msg_small.h"

namespace ui::popups::survival_start_info::item::slot {

class lock_small : public rt::container {
public:
    static constexpr const char* TEXTURE_LOCK = "etc/lock_small";
    static constexpr const char* TEXTURE_MSG = "msg";
    // How far above the padlock the bubble stands.
    static constexpr double MSG_OFFSET_Y = -120;

    // A width or height of 0 keeps the padlock's drawn size on that axis;
    // the padlock is a texture of the common atlas, drawn at twice its size.
    explicit lock_small(const std::string& in_text, double in_width = 0, double in_height = 0,
                        const char* in_texture = TEXTURE_LOCK);
    ~lock_small() override;

    void show_msg(bool in_auto_hide) const;
    void hide_msg(bool in_animate = false) const;
    // Visible; the bubble stays as it is.
    void show();
    // The bubble goes at once, then the padlock.
    void hide();
    void set_text(const std::string& in_text) const;
    void clear();

    const std::shared_ptr<rt::image>& lock() const { return img_lock_; }
    const std::shared_ptr<msg_small>& msg() const { return msg_; }

private:
    void on_touch(rt::event& in_event);

    std::shared_ptr<rt::image> img_lock_;
    std::shared_ptr<msg_small> msg_;
    rt::subscription touch_listener_;
};

}  // namespace ui::popups::survival_start_info::item::slot
