/*
 * Shades the screen with four tinted images and turns a touch on them into EVENT_TOUCH. init() has
 * to come first, as it makes the images, their fades and their touch listeners; set_info() then
 * works out the rectangles and place() applies each one. A side whose image could not be made
 * stays null and is passed over everywhere.
 */
#include "tutorial/ui/gpu_mask.h"

#include <cmath>

#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/touch.h"
#include "runtime/display/tween_props.h"
#include "ui/util/gpu/util.h"

namespace tutorial::ui {

namespace {
using ::ui::util::gpu::util;
constexpr std::uint32_t SHADE = 0x000000;
}  // namespace

void gpu_mask::init() {
    auto white = common_lib::image::image_manager::getInstance().get_texture(util::BG_WHITE, false);
    auto me = self<rt::container>();
    for (side each : {LEFT, TOP, RIGHT, BOTTOM}) {
        auto made = util::init_img_using_texture(me, white);
        if (!made) continue;
        made->set_color(SHADE);
        made->set_touchable(true);
        fades_[each] = std::make_shared<rt::tween>();
        // The listener keeps a bare pointer, since a shared one held by the image's own listener
        // would keep the image alive. Just the start of a touch counts, so moving or lifting the
        // finger raises nothing.
        touches_[each] = made->add_listener(rt::display_events::TOUCH, [this, raw = made.get()](rt::event& in_event) {
            if (!rt::get_touch(in_event, raw, rt::touch_phase::began)) return;
            dispatch_event(EVENT_TOUCH, rt::payload_record{});
        });
        // The image and its fade must both be stored before place(), which looks them up by side.
        imgs_[each] = made;
        place(each, 0, 0, logic::enums::WIDTH, logic::enums::HEIGHT, DEFAULT_ALPHA, AT_ONCE, 0);
    }
}

void gpu_mask::set_info(double in_x, double in_y, double in_width, double in_height, double in_to_alpha,
                        double in_from_alpha, double in_duration) {
    // Cutting comes before the zero test, so a hole of 0.6 by 0.9 at the origin also covers the
    // whole screen.
    const double x = std::trunc(in_x);
    const double y = std::trunc(in_y);
    const double width = std::trunc(in_width);
    const double height = std::trunc(in_height);
    const double screen_w = logic::enums::WIDTH;
    const double screen_h = logic::enums::HEIGHT;
    if (0 == x && 0 == y && 0 == width && 0 == height) {
        // Only the top rectangle is placed below, so the sides of an earlier hole must be hidden
        // first or they would still lie over the screen.
        reset();
        place(TOP, 0, 0, screen_w, screen_h, in_to_alpha, in_from_alpha, in_duration);
        return;
    }
    // A hole at (100, 200) of 300 by 150 gives right 400 and bottom 350: the top is 200 high, the
    // left 100 wide, the right starts at 400 and the bottom at 350. Left and right span just the
    // hole's height, so no two shades overlap.
    const double right = x + width;
    const double bottom = y + height;
    place(TOP, 0, 0, screen_w, y, in_to_alpha, in_from_alpha, in_duration);
    place(LEFT, 0, y, x, height, in_to_alpha, in_from_alpha, in_duration);
    place(RIGHT, right, y, screen_w - right, height, in_to_alpha, in_from_alpha, in_duration);
    place(BOTTOM, 0, bottom, screen_w, screen_h - bottom, in_to_alpha, in_from_alpha, in_duration);
}

void gpu_mask::place(side in_side, double in_x, double in_y, double in_width, double in_height, double in_to_alpha,
                     double in_from_alpha, double in_duration) {
    const auto& shown = imgs_[in_side];
    if (!shown) return;
    shown->set_position(in_x, in_y);
    shown->set_width(in_width);
    shown->set_height(in_height);
    shown->set_visible(true);
    // A new shade replaces a fade still running from an earlier step, so
    // the rectangle ends at the shade the step asked for.
    const auto& fade = fades_[in_side];
    rt::juggler::main().remove(fade.get());
    fade->stop();
    // By default the from-alpha is AT_ONCE, so the default duration of 1 has no effect.
    if (AT_ONCE == in_from_alpha || 0 >= in_duration) {
        shown->set_alpha(in_to_alpha);
        return;
    }
    shown->set_alpha(in_from_alpha);
    fade->reset(shown, in_duration);
    fade->animate(rt::props::alpha(shown), in_to_alpha);
    rt::juggler::main().add(fade);
}

void gpu_mask::reset() {
    for (const auto& shown : imgs_)
        if (shown) shown->set_visible(false);
}

void gpu_mask::clear() {
    // The listeners go first, as they point at the images released below.
    for (auto& touch : touches_) touch.reset();
    for (std::size_t i = 0; i < imgs_.size(); ++i) {
        if (fades_[i]) {
            rt::juggler::main().remove(fades_[i].get());
            fades_[i]->stop();
        }
        imgs_[i] = util::clear_img(imgs_[i], false);
    }
}

}  // namespace tutorial::ui
