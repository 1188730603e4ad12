/*
 * Holds the layout and the met state the mission targets share. The constructor stacks plate,
 * count and check mark and lay_out places them for a width, so a derived target can switch to
 * another width later. Once a target is met, show_done swaps the count for the mark, either
 * directly or through pop_check with its bounce.
 */
#include "stages/game/game_ui/hud/top/remain_get_item/remain_target.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"

namespace stages::game::game_ui::hud::top::remain_get_item {

// Gives null when the atlas has no such picture, so callers test the result before using it.
std::shared_ptr<rt::image> remain_target::picture(const std::string& in_name) {
    auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(ATLAS, in_name);
    return texture ? std::make_shared<rt::image>(texture) : nullptr;
}

remain_target::remain_target() {
    set_touchable(false);
    background_ = picture("hud/top/count_bg");
    if (background_) add_child(background_);
    text_ = std::make_shared<rt::text_field>(WIDTH - TEXT_X, HEIGHT, "",
                                             common_lib::font::font_finder::getInstance().title_font_gpu(), TEXT_SIZE,
                                             0xFFFFFF, true);
    text_->set_h_align(rt::h_align::center);
    text_->set_v_align(rt::v_align::center);
    add_child(text_);
    check_ = picture("hud/top/clear");
    if (check_) {
        check_->set_visible(false);
        add_child(check_);
    }
    // Comes last because it places the parts made above. At width 120 the count's box is 120 - 44
    // = 76 wide.
    lay_out(WIDTH);
}

void remain_target::lay_out(double in_width) {
    if (background_) {
        background_->set_width(in_width);
        background_->set_height(HEIGHT);
    }
    if (text_) {
        text_->set_box_width(in_width - TEXT_X);
        text_->set_position(TEXT_X, 0);
    }
    // The mark takes the count's place once the target is met.
    if (check_)
        check_->set_position(TEXT_X + (in_width - TEXT_X - check_->width()) / 2, (HEIGHT - check_->height()) / 2);
}

// The icon is forced square. A size of 36 stands at y (44 - 36) / 2 = 4.
void remain_target::place_icon(rt::image& io_icon, double in_size) {
    io_icon.set_width(in_size);
    io_icon.set_height(in_size);
    io_icon.set_position(0, (HEIGHT - in_size) / 2);
}

remain_target::~remain_target() {
    if (check_tween_) rt::juggler::main().remove(check_tween_.get());
}

void remain_target::set_text(std::string in_text) { text_->set_text(std::move(in_text)); }

void remain_target::show_done() {
    if (text_) text_->set_visible(false);
    if (check_) check_->set_visible(true);
}

bool remain_target::pop_check() {
    // is_success_ makes this a one-time step: later calls give false. The first gives true even
    // without a mark to show.
    if (is_success_) return false;
    is_success_ = true;
    if (!check_) return true;
    show_done();
    // Place and size are taken before the scaling, as the values the animation works from and
    // returns to.
    const double home_x = check_->x();
    const double home_y = check_->y();
    const double width = check_->width();
    const double height = check_->height();
    check_->set_scale(POP_FROM);
    check_tween_ = std::make_shared<rt::tween>(check_, POP_DURATION, rt::transition::ease_out_bounce);
    check_tween_->animate(rt::props::scale_x(check_), 1).animate(rt::props::scale_y(check_), 1);
    rt::image* node = check_.get();
    // Scaling grows the mark from its top left corner, so the place is shifted to hold the centre
    // still. With x 66, width 32 and scale 15, x is 66 - 7 * 32 = -158; the mark is then 480 wide
    // and its centre stays at 82. The callbacks hold a plain pointer, which is why clear() and the
    // destructor remove the tween.
    check_tween_->on_update([node, home_x, home_y, width, height] {
        const double scale = node->scale_x();
        node->set_position(home_x + (1 - scale) / 2 * width, home_y + (1 - scale) / 2 * height);
    });
    check_tween_->on_complete([node, home_x, home_y] {
        node->set_scale(1);
        node->set_position(home_x, home_y);
    });
    rt::juggler::main().add(check_tween_);
    return true;
}

// text_ is kept, so set_text, which does not test it, still has a field to write to.
void remain_target::clear() {
    if (check_tween_) rt::juggler::main().remove(check_tween_.get());
    check_tween_.reset();
    remove_children(true);
    background_.reset();
    check_.reset();
}

}  // namespace stages::game::game_ui::hud::top::remain_get_item
