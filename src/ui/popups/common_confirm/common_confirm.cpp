#include "ui/popups/common_confirm/common_confirm.h"

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "ui/popups/common/common_popup_look.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::common_confirm {

namespace {
using gpu_util = ui::util::gpu::util;
using look = ui::popups::common::common_popup_look;
}  // namespace

common_confirm::common_confirm() : popup(true, true) { set_removed_when_hidden(); }

common_confirm::~common_confirm() = default;

void common_confirm::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(look::ATLAS_FOLDER, atlas_root::packaged);
}

// The atlas ships with the program, like the message popup's.
void common_confirm::init_contents() {
    init_group();
    img_bg_ = look::make_bg(group_, atlas_);
    const double width = img_bg_ ? img_bg_->width() : 0;
    // Here the decoration lies beneath the panel, showing only above its edge.
    img_deco_ = look::make_deco(group_, atlas_, width);
    if (img_deco_) group_->set_child_index(img_deco_.get(), 0);
    txt_desc_ = look::make_message(group_, width);
    std::weak_ptr<common_confirm> me = self<common_confirm>();
    btn_close_ = look::make_button(group_, atlas_, look::TEXTURE_CLOSE, [me](rt::event&) {
        if (auto self = me.lock()) self->on_close();
    });
    set_back_button(btn_close_);
    btn_action_ = look::make_button(group_, atlas_, look::TEXTURE_BTN, [me](rt::event&) {
        if (auto self = me.lock()) self->on_action();
    });
    txt_btn_ = look::make_label(btn_action_, btn_str_);
    complete_init();
}

void common_confirm::complete_init() {
    popup::complete_init();
    if (btn_close_) btn_close_->set_position(group_width_ - btn_close_->width() - look::CLOSE_MARGIN, look::CLOSE_MARGIN);
    if (btn_action_)
        btn_action_->set_position((group_width_ - btn_action_->width()) / 2, look::button_row_y(group_height_, btn_action_->height()));
}

void common_confirm::keep_argument(const rt::payload& in_obj) {
    if (in_obj.is_null()) return;
    btn_str_ = in_obj[KEY_BTN_STR].as_text();
    desc_ = in_obj[KEY_DESC].as_text();
    callback_ = in_obj[KEY_CALLBACK];
}

bool common_confirm::show(const rt::payload& in_obj) {
    keep_argument(in_obj);
    if (!popup::show(in_obj)) return false;
    ++shows_;
    // Only its two buttons close it.
    remove_click_event();
    if (txt_btn_) txt_btn_->set_text(btn_str_);
    if (txt_desc_) txt_desc_->set_text(desc_);
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_COMMON_POPUP_SHOW);
    return true;
}

// The callback runs before the close starts. It runs from a copy, since it
// may ask for another confirmation, which replaces the popup's callback and
// then stays up instead of being closed here; one that removes the popup
// leaves nothing to close.
void common_confirm::on_action() {
    if (did_click_) return;
    const rt::payload callback = callback_;
    const unsigned shows = shows_;
    callback.call();
    if (shows != shows_ || !is_built()) return;
    did_click_ = true;
    press(btn_action_);
    hide();
}

void common_confirm::on_close() { close_by(btn_close_); }

bool common_confirm::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_COMMON_POPUP_HIDE);
    return true;
}

bool common_confirm::clear() {
    img_deco_ = gpu_util::clear_img(img_deco_);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    txt_btn_ = gpu_util::clear_text(txt_btn_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    btn_action_ = gpu_util::clear_btn(btn_action_);
    callback_ = rt::payload();
    btn_str_.clear();
    desc_.clear();
    return popup::clear();
}

}  // namespace ui::popups::common_confirm
