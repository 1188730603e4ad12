/*
 * Wraps one button in a container, so that its owner can show or hide it as a whole while the tap
 * action stays as given at construction.
 */
#include "ui/popups/start_info/mission/bubble.h"

#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::mission {

bubble::bubble(const std::shared_ptr<rt::texture>& in_texture, ui::util::gpu::button::click_fn in_callback) {
    btn_ = ui::util::gpu::util::init_btn_using_texture(nullptr, in_texture, nullptr, std::move(in_callback));
    // Without a button the container stays empty.
    if (btn_) add_child(btn_);
}

bool bubble::show() {
    set_visible(true);
    return true;
}

bool bubble::hide() {
    set_visible(false);
    return true;
}

bool bubble::clear() {
    btn_ = ui::util::gpu::util::clear_btn(btn_);
    return true;
}

}  // namespace ui::popups::start_info::mission
