#pragma once
// A picture that takes touches (currency icons, lock icons, shop item
// pictures) and bounces with the press spring when a touch begins on it.
// Its owner listens to its touches for what they do.
#include <memory>

#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::util::gpu {

class touch_image : public rt::image {
public:
    explicit touch_image(std::shared_ptr<rt::texture> in_texture);

    void dispose() override { release(false); }
    // Disposes the image (and its texture with in_release_texture), then
    // drops its press spring and stops listening to touches.
    void release(bool in_release_texture);

private:
    void on_touch(rt::event& in_event);

    rt::subscription touch_listener_;
};

}  // namespace ui::util::gpu
