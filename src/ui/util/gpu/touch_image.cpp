/*
 * Listens to its own touches and hands itself to the press spring when one begins. It must be
 * owned by a shared_ptr by then, because the spring is given shared_from_this.
 */
#include "ui/util/gpu/touch_image.h"

#include "runtime/display/touch.h"
#include "ui/tween/tween_button_manager.h"

namespace ui::util::gpu {

touch_image::touch_image(std::shared_ptr<rt::texture> in_texture) : rt::image(std::move(in_texture)) {
    set_touchable(true);
    // The listener is the image's own, so it ends with the image.
    touch_listener_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
}

void touch_image::on_touch(rt::event& in_event) {
    if (rt::get_touch(in_event, this, rt::touch_phase::began))
        ui::tween::tween_button_manager::getInstance().add(shared_from_this());
}

void touch_image::release(bool in_release_texture) {
    dispose_with(in_release_texture);
    // The spring is looked up by this object's address, so it is dropped while the object still
    // exists.
    ui::tween::tween_button_manager::getInstance().remove(this);
    touch_listener_.reset();
}

}  // namespace ui::util::gpu
