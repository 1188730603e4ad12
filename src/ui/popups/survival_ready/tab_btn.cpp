/*
 * Builds a tab from one texture and keeps its button, check mark and label in step. A press plays
 * the button sound and runs the callback but does not mark the tab; that happens only through
 * select() and unselect(). The label is no child of the tab, so place() must put it into a layer
 * before it can be seen, and show() and hide() have to switch it separately.
 */
#include "ui/popups/survival_ready/tab_btn.h"

#include "common_lib/font/font_finder.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready {

namespace {
using ui::util::gpu::util;

constexpr double CHECK_MARGIN = 8;
}  // namespace

tab_btn::tab_btn(const std::shared_ptr<rt::texture>& in_texture, std::uint32_t in_label_color,
                 std::function<void()> in_callback) {
    // Without a texture the tab stays an empty container: button, label and mark remain null, and
    // select() and unselect() return false.
    if (!in_texture) return;
    btn_ = util::init_btn_using_texture(nullptr, in_texture, in_texture,
                                        [callback = std::move(in_callback)](rt::event&) {
                                            sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
                                            if (callback) callback();
                                        });
    // select() disables the button, so full alpha in that state keeps the selected tab from
    // fading.
    btn_->set_alpha_when_disabled(1);
    add_child(btn_);
    const auto check = util::common_texture(CHECK_TEXTURE);
    img_check_ = util::init_img_using_texture(nullptr, check);
    if (img_check_) {
        img_check_->set_position(in_texture->width() - img_check_->width() - CHECK_MARGIN,
                                 (in_texture->height() - img_check_->height()) / 2);
        img_check_->set_touchable(false);
        img_check_->set_visible(false);
        add_child(img_check_);
    }
    // The label is centred in the room the check mark leaves.
    const double label_width = in_texture->width() - (check ? check->width() + CHECK_MARGIN : 0);
    // With a 170 wide tab and a 20 wide mark the label gets 170 - 28 = 142, which is just where
    // the mark begins.
    txt_label_ = util::init_text(nullptr, 0, 0, label_width, in_texture->height(), LABEL_SIZE, in_label_color,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    txt_label_->set_touchable(false);
}

void tab_btn::place(rt::container& in_layer, double in_x, double in_y) {
    set_position(in_x, in_y);
    if (!txt_label_) return;
    // Tab and label get the same numbers, so in_layer must share its origin with the tab's parent,
    // or the label lands beside its tab.
    txt_label_->set_position(in_x, in_y);
    in_layer.add_child(txt_label_);
}

bool tab_btn::select() {
    if (!btn_) return false;
    is_selected_ = true;
    btn_->set_enabled(false);
    if (img_check_) img_check_->set_visible(true);
    return true;
}

bool tab_btn::unselect() {
    if (!btn_) return false;
    is_selected_ = false;
    btn_->set_enabled(true);
    if (img_check_) img_check_->set_visible(false);
    return true;
}

void tab_btn::show() {
    set_visible(true);
    if (txt_label_) txt_label_->set_visible(true);
}

void tab_btn::hide() {
    set_visible(false);
    if (txt_label_) txt_label_->set_visible(false);
}

void tab_btn::set_text(const std::string& in_text) {
    if (txt_label_) txt_label_->set_text(in_text);
}

void tab_btn::clear() {
    btn_ = util::clear_btn(btn_);
    txt_label_ = util::clear_text(txt_label_);
    img_check_ = util::clear_img(img_check_, false);
    is_selected_ = false;
}

}  // namespace ui::popups::survival_ready
