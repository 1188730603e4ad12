/*
 * Builds one message panel and runs it under two sets of rules, chosen by look_.is_confirm. show
 * stores the text and callback first and then asks the base to show, so an opening made before the
 * build is kept until the parts exist. On the notice the callback runs from hide, whichever way
 * the popup closes; on the confirm look it runs from on_confirm alone. Either way a local copy is
 * called, because the callback may end the popup or replace callback_.
 */
#include "ui/popups/survival_common/survival_common.h"

#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_common {

namespace {
using gpu_util = ui::util::gpu::util;

constexpr double NOTICE_OVERLAY_ALPHA = 0.5;
constexpr double NOTICE_TEXT_SIZE = 24;
constexpr double LOW_SPEC_BG_SCALE = 2;
// The decoration stands on the panel's top edge, this far over its rim.
constexpr double DECO_OVER_RIM = 30;
constexpr double NAME_Y = 22;
constexpr double TEXT_MARGIN_X = 40;
constexpr double TEXT_TOP = 96;
constexpr double BUTTON_BOTTOM_MARGIN = 34;
constexpr double CLOSE_MARGIN = 14;
constexpr double LABEL_SIZE = 30;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}  // namespace

// The notice's own look; the false leaves out the close button and keeps closing by a tap outside.
survival_common::survival_common() : survival_common(look{NOTICE_OVERLAY_ALPHA, NOTICE_TEXT_SIZE, false}) {}

survival_common::survival_common(const look& in_look) : popup(true, true, in_look.overlay_alpha), look_(in_look) {
    set_removed_when_hidden();
}

survival_common::~survival_common() = default;

void survival_common::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void survival_common::init_contents() {
    init_group();
    std::weak_ptr<survival_common> me = self<survival_common>();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    if (img_bg_ && look_.is_confirm && conf::is_low_spec()) img_bg_->set_scale(LOW_SPEC_BG_SCALE);
    const double width = img_bg_ ? img_bg_->width() : 0;
    const double height = img_bg_ ? img_bg_->height() : 0;
    img_deco_ = gpu_util::init_img(group_, atlas_, "deco");
    // Centred across, with its lower 30 units over the panel: a decoration 100 high gets y = 30 -
    // 100 = -70.
    if (img_deco_) img_deco_->set_position((width - img_deco_->width()) / 2, DECO_OVER_RIM - img_deco_->height());
    img_name_ = gpu_util::init_img(group_, atlas_, "name");
    if (img_name_) img_name_->set_position((width - img_name_->width()) / 2, NAME_Y);
    btn_confirm_ = gpu_util::init_btn(
        group_, atlas_, "btn", "",
        [me](rt::event&) {
            // The locked pointer keeps the popup alive until on_confirm returns, even when the
            // callback drops its last other owner.
            if (auto self = me.lock()) self->on_confirm();
        },
        0, 0, true);
    // Also the lower end of the message area. With a panel 600 high and a button of 80 it is 600 -
    // 34 - 80 = 486, which leaves the text 486 - 96 = 390. Without a button the text reaches down
    // to the panel's edge.
    const double button_top = btn_confirm_ ? height - BUTTON_BOTTOM_MARGIN - btn_confirm_->height() : height;
    if (btn_confirm_) {
        btn_confirm_->set_position((width - btn_confirm_->width()) / 2, button_top);
        const auto& fonts = common_lib::font::font_finder::getInstance();
        // A child of the button, so it starts at 0, 0 and moves along with it.
        txt_btn_ = gpu_util::init_text(btn_confirm_, 0, 0, btn_confirm_->width(), btn_confirm_->height(), LABEL_SIZE,
                                       TEXT_COLOR, fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
        txt_btn_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_CONFIRM2));
        ui::util::gpu::caption_rim::apply(*txt_btn_, ui::util::gpu::caption_rim::face_of(btn_confirm_->up_texture()));
    }
    if (look_.is_confirm) {
        btn_close_ = gpu_util::init_btn_using_texture(
            group_, gpu_util::common_texture("btn/btn_close"), nullptr,
            [me](rt::event&) {
                if (auto self = me.lock()) self->on_close();
            },
            0, 0, true);
        if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
        set_back_button(btn_close_);
    }
    txt_ = gpu_util::init_text(group_, TEXT_MARGIN_X, TEXT_TOP, width - 2 * TEXT_MARGIN_X, button_top - TEXT_TOP,
                               look_.text_size, TEXT_COLOR, common_lib::font::font_finder::getInstance().title_font_gpu(),
                               rt::h_align::center, rt::v_align::center);
    // Stays last: the first show after the build needs txt_ in place to set the message.
    complete_init();
}

void survival_common::keep_argument(const rt::payload& in_obj) {
    // A null argument changes nothing; any other replaces the text and the callback together.
    if (in_obj.is_null()) return;
    text_ = in_obj[KEY_STR].as_text();
    callback_ = in_obj[KEY_CALLBACK];
}

bool survival_common::show(const rt::payload& in_obj) {
    keep_argument(in_obj);
    if (!popup::show(in_obj)) return false;
    did_click_ = false;
    if (look_.is_confirm) remove_click_event();
    if (text_.empty()) {
        // Nothing to tell: the popup goes at once and its callback with it.
        callback_ = rt::payload();
        // The callback has to be emptied before this, since hide on the notice would run it.
        hide(false);
        return false;
    }
    if (txt_) txt_->set_text(text_);
    return true;
}

bool survival_common::hide(bool in_use_tween) {
    // When the base refuses to hide, the callback does not run.
    if (!popup::hide(in_use_tween)) return false;
    if (!look_.is_confirm) {
        // A copy: the callback may end this popup.
        const rt::payload callback = callback_;
        callback.call();
    }
    return true;
}

// Lets one press through act_once, then hides. On the notice that hide has already run the
// callback, so the method ends there.
void survival_common::on_confirm() {
    if (!act_once()) return;
    press(nullptr);
    hide();
    if (!look_.is_confirm) return;
    const rt::payload callback = callback_;
    // Emptied before the call, so that a callback which opens this popup again does not have its
    // new one wiped afterwards.
    callback_ = rt::payload();
    callback.call();
}

// Runs no callback itself, and hide skips it for the look that has this button.
void survival_common::on_close() { close_by(btn_close_); }

bool survival_common::clear() {
    img_deco_ = gpu_util::clear_img(img_deco_);
    img_name_ = gpu_util::clear_img(img_name_);
    txt_ = gpu_util::clear_text(txt_);
    // The label goes before the button that contains it.
    txt_btn_ = gpu_util::clear_text(txt_btn_);
    btn_confirm_ = gpu_util::clear_btn(btn_confirm_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    text_.clear();
    callback_ = rt::payload();
    return popup::clear();
}

}  // namespace ui::popups::survival_common
