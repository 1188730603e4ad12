#include "ui/popups/network_error/network_error.h"

#include "conf.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/network_error/start_up_popup_look.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::network_error {

namespace {
using ui::util::gpu::util;
using look = start_up_popup_look;

std::string text_of(std::int32_t in_id) { return logic::lang::lang_manager::getInstance().get_text(in_id); }
}  // namespace

network_error::network_error() : popup(true, true) {}

network_error::~network_error() = default;

void network_error::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(look::ATLAS_XML, look::ATLAS_PNG, look::ATLAS_ATF);
}

// The atlas ships with the program: this popup shows when the unpacked
// resources are what failed.
bool network_error::make_atlas(const std::string& in_path_xml, const std::string& in_path_png,
                               const std::string& in_path_atf) {
    return load_atlas(conf::baseurl(), in_path_xml, in_path_png, in_path_atf);
}

void network_error::init_contents() {
    init_group();
    img_bg_panel_ = look::make_panel(group_, atlas_);
    const double width = img_bg_panel_ ? img_bg_panel_->width() : 0;
    const double height = img_bg_panel_ ? img_bg_panel_->height() : 0;
    // The decoration lies beneath the panel, showing only above its top edge.
    img_deco_ = look::make_decoration(group_, atlas_, width);
    if (img_deco_) group_->set_child_index(img_deco_.get(), 0);
    txt_desc_ = look::make_message(group_, width, text_of(logic::lang::lang_enum::TXT_NETWORK_UNSTABLE));
    std::weak_ptr<network_error> me = std::static_pointer_cast<network_error>(shared_from_this());
    btn_ = look::make_button(group_, atlas_, width, height, text_of(logic::lang::lang_enum::TXT_RETRY2), [me](rt::event&) {
        if (auto self = me.lock()) self->on_button();
    });
    complete_init();
}

bool network_error::set_group_rect() {
    if (!img_bg_panel_) return false;
    group_width_ = img_bg_panel_->width();
    group_height_ = img_bg_panel_->height();
    return true;
}

bool network_error::show(const rt::payload& in_obj) {
    if (in_obj.type() == rt::payload::kind::callable) callback_ = in_obj;
    if (!popup::show(in_obj)) return false;
    // Only its button or the server closes it.
    remove_click_event();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_COMMON_POPUP_SHOW);
    return true;
}

void network_error::on_button() {
    if (did_click_) return;
    // The retry runs from a copy: it may close or remove this popup.
    const rt::payload retry = callback_;
    did_click_ = true;
    retry.call();
    if (!is_built()) return;
    ui::tween::tween_button_manager::getInstance().add(btn_);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    hide();
}

bool network_error::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_COMMON_POPUP_HIDE);
    return true;
}

void network_error::onHide() {
    popup::onHide();
    ui::popup::gpu::popup_manager::getInstance().remove_item(ui::popup::gpu::popup_enums::POPUP_NETWORK_ERROR);
}

bool network_error::clear() {
    img_deco_ = util::clear_img(img_deco_);
    img_bg_panel_ = util::clear_img(img_bg_panel_);
    txt_desc_ = util::clear_text(txt_desc_);
    btn_ = util::clear_btn(btn_);
    callback_ = rt::payload();
    return popup::clear();
}

}  // namespace ui::popups::network_error
