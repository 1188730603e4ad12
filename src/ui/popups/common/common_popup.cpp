#include "ui/popups/common/common_popup.h"

#include <utility>

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popup/popup_queue_drain.h"
#include "ui/popups/common/common_popup_look.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::common {

namespace {
using logic::lang::lang_enum;
using gpu_util = ui::util::gpu::util;
using look = common_popup_look;

std::int32_t label_of(unsigned in_kind) {
    switch (in_kind) {
        case common_popup::BTN_CANCEL: return lang_enum::TXT_NO;
        case common_popup::BTN_CONFIRM: return lang_enum::TXT_CONFIRM;
        default: return lang_enum::TXT_YES;
    }
}
}  // namespace

common_popup::common_popup() : popup(true, true) { set_removed_when_hidden(); }

common_popup::~common_popup() = default;

void common_popup::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(look::ATLAS_FOLDER, atlas_root::packaged);
}

// The atlas ships with the program, so the popup can speak before the
// resources are unpacked.
void common_popup::init_contents() {
    init_group();
    img_bg_ = look::make_bg(group_, atlas_);
    const double width = img_bg_ ? img_bg_->width() : 0;
    img_deco_ = look::make_deco(group_, atlas_, width);
    txt_desc_ = look::make_message(group_, width);
    make_buttons();
    complete_init();
}

void common_popup::make_buttons() {
    const logic::lang::lang_manager& lang = logic::lang::lang_manager::getInstance();
    std::weak_ptr<common_popup> me = self<common_popup>();
    for (unsigned kind = 0; kind < BTN_COUNT; ++kind) {
        auto btn = look::make_button(group_, atlas_, look::TEXTURE_BTN, [me, kind](rt::event&) {
            if (auto self = me.lock()) self->on_button(self->btns_[kind].get());
        });
        look::make_label(btn, lang.get_text(label_of(kind)));
        btns_[kind] = btn;
    }
}

void common_popup::complete_init() {
    popup::complete_init();
    hide_buttons();
    const double width = btns_[BTN_OK] ? btns_[BTN_OK]->width() : 0;
    center_x_ = (group_width_ - width) / 2;
    left_x_ = group_width_ / 2 - width - BUTTON_GAP / 2;
    right_x_ = group_width_ / 2 + BUTTON_GAP / 2;
    const double y = look::button_row_y(group_height_, btns_[BTN_OK] ? btns_[BTN_OK]->height() : 0);
    for (const auto& btn : btns_)
        if (btn) btn->set_y(y);
}

const std::shared_ptr<util::gpu::button>& common_popup::button_of(unsigned in_kind) const {
    return btns_[in_kind < BTN_COUNT ? in_kind : BTN_OK];
}

bool common_popup::show(const rt::payload& in_obj) {
    if (!in_obj.is_null()) {
        auto data = in_obj.as_object<common_popup_data>();
        if (!data) return false;
        data_ = std::move(data);
    }
    if (!popup::show(in_obj)) return false;
    if (txt_desc_) txt_desc_->set_text(data_ && data_->desc_data() ? data_->desc_data()->desc() : std::string());
    hide_buttons();
    const std::shared_ptr<const common_popup_data::btn_list> buttons = data_ ? data_->btn_data_vec() : nullptr;
    const std::size_t count = buttons ? buttons->size() : 0;
    // Without buttons a tap outside is the only way out.
    if (0 == count) return true;
    if (count >= 2) remove_click_event();
    lay_out_buttons();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_COMMON_POPUP_SHOW);
    return true;
}

// One entry stands in the middle; with two, the first stands left and the
// second right, except that a question's No always stands left of its Yes,
// the one order every question of the game keeps, whichever its caller
// named first. Every caller passes one or two; entries past the second
// are not shown.
void common_popup::lay_out_buttons() {
    auto first = data_->get_btn_data(0);
    auto second = data_->get_btn_data(1);
    if (second && BTN_OK == first->index() && BTN_CANCEL == second->index()) std::swap(first, second);
    left_btn_ = button_of(first->index());
    left_callback_ = first->callback();
    if (left_btn_) {
        left_btn_->set_x(second ? left_x_ : center_x_);
        left_btn_->set_visible(true);
    }
    if (!second) return;
    right_btn_ = button_of(second->index());
    right_callback_ = second->callback();
    if (right_btn_) {
        right_btn_->set_x(right_x_);
        right_btn_->set_visible(true);
    }
}

void common_popup::hide_buttons() {
    for (const auto& btn : btns_)
        if (btn) btn->set_visible(false);
    left_btn_.reset();
    right_btn_.reset();
    left_callback_ = nullptr;
    right_callback_ = nullptr;
}

void common_popup::on_button(const util::gpu::button* in_button) {
    if (!act_once()) return;
    // Taken before the hide: a callback that opens another message lays
    // out new buttons and callbacks in this same popup.
    common_popup_btn_data::callback_fn chosen;
    if (right_btn_.get() == in_button) chosen = right_callback_;
    else if (left_btn_.get() == in_button) chosen = left_callback_;
    press(nullptr);
    hide();
    if (chosen) chosen();
}

// A tap outside chooses the single button. The popup starts closing before
// the callback runs, as a button does, so a callback that opens another
// message keeps it on screen instead of closing it straight away.
void common_popup::touch_outside() {
    did_click_ = true;
    common_popup_btn_data::callback_fn chosen = left_callback_;
    hide();
    if (chosen) chosen();
}

bool common_popup::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_COMMON_POPUP_HIDE);
    return true;
}

void common_popup::onHide() {
    popup::onHide();
    ui::popup::popup_queue_drain::pop();
}

// Without its packaged atlas the popup cannot show; the popups waiting in
// the queue behind it still come.
void common_popup::on_build_failed() {
    popup::on_build_failed();
    ui::popup::popup_queue_drain::pop();
}

bool common_popup::clear() {
    img_deco_ = gpu_util::clear_img(img_deco_);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    hide_buttons();
    for (auto& btn : btns_) btn = gpu_util::clear_btn(btn);
    data_.reset();
    return popup::clear();
}

}  // namespace ui::popups::common
