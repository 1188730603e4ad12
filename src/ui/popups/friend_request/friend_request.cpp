/*
 * Stacks the id panel, the add-friend panel and a close button under a title. init() shows the
 * loading circle and starts on the atlas, and init_contents() builds the views from it and reports
 * completion at its end. show() refreshes the id panel when it exists, and clear() releases the
 * contents before the base popup.
 */
#include "ui/popups/friend_request/friend_request.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/friend_request/panel_text.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::friend_request {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using gpu_util = ui::util::gpu::util;

constexpr double WIDTH = 600;
// Centres the panels in the nominal 600 width, not in the width of the loaded background.
constexpr double PANEL_X = (WIDTH - layer_wechat::WIDTH) / 2;
constexpr double WECHAT_Y = 96;
// Each y follows from the panel above it, so a change of a panel's HEIGHT moves everything below
// it, with gaps of 20 and 24.
constexpr double ADD_FRIEND_Y = WECHAT_Y + layer_wechat::HEIGHT + 20;
constexpr double CLOSE_Y = ADD_FRIEND_Y + layer_add_friend::HEIGHT + 24;
}  // namespace

friend_request::friend_request() : popup(true, true) { set_removed_when_hidden(); }

friend_request::~friend_request() = default;

void friend_request::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void friend_request::init_contents() {
    init_group();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    // The background's width places the title and close button; 600 stands in when the image is
    // missing.
    const double width = img_bg_ ? img_bg_->width() : WIDTH;
    txt_title_ = panel_text::popup_title(group_, width, text_of(lang_enum::TXT_FRIEND_REQUEST_ADD));
    layer_wechat_ = layer_wechat::create(atlas_);
    layer_wechat_->set_position(PANEL_X, WECHAT_Y);
    group_->add_child(layer_wechat_);
    layer_add_friend_ = layer_add_friend::create(atlas_);
    layer_add_friend_->set_position(PANEL_X, ADD_FRIEND_Y);
    group_->add_child(layer_add_friend_);
    // The popup owns the button that holds this callback, so the callback keeps only a weak
    // pointer.
    std::weak_ptr<friend_request> me = self<friend_request>();
    btn_close_ = panel_text::button(group_, atlas_, "btn_close", CLOSE_Y, width, text_of(lang_enum::TXT_CLOSE), [me] {
        if (auto popup = me.lock()) popup->close_by(nullptr);
    });
    // The back button is tied to the close button, so both leave the popup the same way.
    if (btn_close_) set_back_button(btn_close_->btn());
    complete_init();
}

bool friend_request::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    // The panel may be null here, because it exists only once init_contents() has run.
    if (layer_wechat_) layer_wechat_->refresh();
    return true;
}

bool friend_request::clear() {
    txt_title_ = gpu_util::clear_text(txt_title_);
    if (layer_wechat_) {
        layer_wechat_->clear();
        layer_wechat_->remove_from_parent();
    }
    layer_wechat_.reset();
    if (layer_add_friend_) {
        layer_add_friend_->clear();
        layer_add_friend_->remove_from_parent();
    }
    layer_add_friend_.reset();
    btn_close_ = gpu_util::clear_text_btn(btn_close_);
    // The base is cleared last, after the children have been detached from the group.
    return popup::clear();
}

}  // namespace ui::popups::friend_request
