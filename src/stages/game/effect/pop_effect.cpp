/*
 * Shows an atlas picture by chaining two tweens on the main juggler: the first scales it from 0 to
 * full size about its centre, and the completion of that one starts the second, which waits, fades
 * the picture out and removes it. The layer holds the picture as a child and the completion
 * callbacks hold it weakly. No state is kept between calls, so several pictures can run at once.
 */
#include "stages/game/effect/pop_effect.h"

#include "common_lib/image/image_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/image.h"
#include "runtime/display/tween_props.h"

namespace stages::game::effect {

bool pop_effect::make(const std::string& in_name, double in_x, double in_y, double in_delay) {
    auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(ATLAS, in_name);
    if (!texture) return false;
    auto picture = std::make_shared<rt::image>(texture);
    picture->set_touchable(false);
    picture->set_position(in_x, in_y);
    picture->set_scale(0);
    add_child(picture);
    const double full_width = texture->width();
    const double full_height = texture->height();

    auto grow = rt::juggler::main().tween(picture.get(), picture, GROW, rt::transition::ease_out_bounce);
    grow->set_delay_sec(in_delay);
    grow->animate(rt::props::scale_x(picture), 1).animate(rt::props::scale_y(picture), 1);
    rt::display_object* node = picture.get();
    // Scaling works from the top left corner, so half of the missing size is added to the
    // position: at scale 0.5 a picture 100 wide stands 25 right of in_x.
    grow->on_update([node, in_x, in_y, full_width, full_height] {
        const double scale = node->scale_x();
        node->set_position(in_x + (1 - scale) / 2 * full_width, in_y + (1 - scale) / 2 * full_height);
    });
    std::weak_ptr<rt::image> weak = picture;
    grow->on_complete([weak] {
        auto shown = weak.lock();
        if (!shown) return;
        // The hold is the fade's own delay, so nothing outlives the picture.
        auto fade = rt::juggler::main().tween(shown.get(), shown, FADE, rt::transition::linear);
        fade->set_delay_sec(HOLD);
        fade->animate(rt::props::alpha(shown), 0);
        fade->on_complete([weak] {
            if (auto gone = weak.lock()) gone->remove_from_parent(true);
        });
    });
    return true;
}

}  // namespace stages::game::effect
