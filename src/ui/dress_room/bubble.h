#pragma once
// The heroine's talk bubble in the room: a line of text and, for a costume
// set not bought yet, a button offering to try it on.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"

namespace ui::dress_room {

class bubble : public rt::container {
public:
    bubble(const std::shared_ptr<rt::texture>& in_bg, const std::shared_ptr<rt::texture>& in_btn);

    // Forced or for a set not bought: the text given; else the player's
    // own status message when there is one. True.
    bool set_info(const std::string& in_text, bool in_is_bought, bool in_is_forced, std::uint32_t in_full_set_index);
    // Stops listening and releases its parts; true.
    bool clear();

    const std::shared_ptr<rt::text_field>& txt() const { return txt_; }
    const std::shared_ptr<ui::util::gpu::text_button>& btn_write() const { return btn_write_; }

private:
    void on_user_msg();

    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_;
    std::shared_ptr<ui::util::gpu::text_button> btn_write_;
    bool is_bought_ = false;
    std::uint32_t full_set_index_ = 0;
    rt::subscription touch_listener_;
    rt::subscription msg_listener_;
};

}  // namespace ui::dress_room
