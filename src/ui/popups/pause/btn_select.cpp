/*
 * Builds a square switch from up to three atlas pictures stacked in order: the framed button, the
 * icon and the strike. Only the button takes touches, and a tap just runs the given callback. The
 * switch never changes its own state; its owner shows or hides the strike through
 * set_visible_stop.
 */
#include "ui/popups/pause/btn_select.h"

#include "ui/util/scale9_btn.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::pause {

namespace {
using gpu_util = ui::util::gpu::util;
// The fixed edges of the frame picture (120 by 120), in its own pixels.
constexpr double GRID_LEFT = 36, GRID_TOP = 36, GRID_RIGHT = 84, GRID_BOTTOM = 84;
constexpr double STRIKE_ANGLE = -45;
}  // namespace

btn_select::btn_select(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_on_click,
                       const std::string& in_icon) {
    // Without an atlas the container stays empty, and set_visible_stop then answers false.
    if (!in_atlas) return;
    if (auto frame = in_atlas->get_texture("btn_bg")) {
        btn_ = gpu_util::init_scale9_btn(
            nullptr, frame, nullptr, nullptr,
            [on_click = std::move(in_on_click)](rt::event&) {
                if (on_click) on_click();
            },
            0, 0, SIZE, SIZE, GRID_LEFT, GRID_TOP, GRID_RIGHT, GRID_BOTTOM, nullptr);
        if (btn_) add_child(btn_);
    }
    if (auto icon = in_atlas->get_texture(in_icon)) {
        img_icon_ = std::make_shared<rt::image>(icon);
        // Centres the icon whatever its size: one 70 wide lands at (130 - 70) / 2 = 30.
        img_icon_->set_position((SIZE - img_icon_->width()) / 2, (SIZE - img_icon_->height()) / 2);
        // The icon lies over the button, so it must let touches through or taps on it would be
        // lost.
        img_icon_->set_touchable(false);
        add_child(img_icon_);
    }
    if (auto line = in_atlas->get_texture("line")) {
        img_line_ = std::make_shared<rt::image>(line);
        // With the pivot in the picture's middle, the strike turns about the switch's centre at
        // 65, 65 instead of swinging around a corner.
        img_line_->set_pivot_x(img_line_->width() / 2);
        img_line_->set_pivot_y(img_line_->height() / 2);
        img_line_->set_position(SIZE / 2, SIZE / 2);
        img_line_->set_rotation(STRIKE_ANGLE);
        img_line_->set_touchable(false);
        img_line_->set_visible(false);
        add_child(img_line_);
    }
}

btn_select::~btn_select() = default;

bool btn_select::set_visible_stop(bool in_visible) {
    if (!img_line_) return false;
    img_line_->set_visible(in_visible);
    return true;
}

bool btn_select::clear() {
    btn_ = gpu_util::clear_scale9_btn(btn_);
    img_icon_ = gpu_util::clear_img(img_icon_, false);
    img_line_ = gpu_util::clear_img(img_line_, false);
    remove_children(true);
    return true;
}

}  // namespace ui::popups::pause
