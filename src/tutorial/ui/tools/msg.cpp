/*
 * Draws a portrait, a panel and a text field, and fades the whole box in when it goes from hidden
 * to visible. set_info changes the text and then calls show, so new text on a box already up
 * appears at once, without another fade. A single tween is reset for each fade and taken off the
 * main juggler by hide and clear.
 */
#include "tutorial/ui/tools/msg.h"

#include "common_lib/font/font_finder.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "ui/util/gpu/util.h"

namespace tutorial::ui::tools {

namespace {
using ::ui::util::gpu::util;
constexpr double PANEL_Y = 250;
// The lines keep the room of the panel's rounded rim on both sides.
constexpr double TEXT_X = 44, TEXT_Y = 290, TEXT_WIDTH = 680, TEXT_HEIGHT = 128;
constexpr std::uint32_t TEXT_COLOR = 0x643410;
}  // namespace

void msg::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto me = self<rt::container>();
    img_character_ = util::init_img(me, in_atlas, "msg/roni", 4, 0);
    img_bg_ = util::init_img(me, in_atlas, "msg/msg", 0, PANEL_Y);
    txt_ = util::init_text(me, TEXT_X, TEXT_Y, TEXT_WIDTH, TEXT_HEIGHT, 26, TEXT_COLOR,
                           common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::left,
                           rt::v_align::top);
    set_touchable(false);
}

bool msg::set_info(const std::string& in_text) {
    if (!txt_) return false;
    txt_->set_text(in_text);
    show();
    return true;
}

void msg::show() {
    // This also keeps a fade under way from starting over when set_info is called again within its
    // half second.
    if (visible()) return;
    set_visible(true);
    set_alpha(0);
    auto me = self<msg>();
    tween_->reset(me, FADE_SECONDS, rt::transition::linear);
    tween_->animate(rt::props::alpha(me), 1);
    rt::juggler::main().add(tween_);
}

void msg::hide() {
    if (!visible()) return;
    // Hiding can come in the middle of a fade, and the juggler would go on advancing the tween of
    // a hidden box.
    rt::juggler::main().remove(tween_.get());
    tween_->stop();
    set_visible(false);
}

bool msg::set_character(const std::shared_ptr<rt::texture>& in_texture, double in_y) {
    if (!in_texture || !img_character_) return false;
    img_character_->set_texture(in_texture);
    // Portraits may differ in size, so the image takes the size of the new texture before it is
    // placed.
    img_character_->readjust_size();
    img_character_->set_y(in_y);
    return true;
}

void msg::clear() {
    rt::juggler::main().remove(tween_.get());
    tween_->stop();
    img_character_ = util::clear_img(img_character_, false);
    img_bg_ = util::clear_img(img_bg_, false);
    txt_ = util::clear_text(txt_);
}

}  // namespace tutorial::ui::tools
