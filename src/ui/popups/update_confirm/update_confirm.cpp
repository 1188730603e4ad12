#include "ui/popups/update_confirm/update_confirm.h"

#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/network_error/start_up_popup_look.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::update_confirm {

namespace {
using ui::util::gpu::util;
using look = network_error::start_up_popup_look;

std::string text_of(std::int32_t in_id) { return logic::lang::lang_manager::getInstance().get_text(in_id); }
}  // namespace

update_confirm::update_confirm() : popup(true, true) {}

update_confirm::~update_confirm() = default;

void update_confirm::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(look::ATLAS_XML, look::ATLAS_PNG, look::ATLAS_ATF);
}

// The atlas ships with the program: the check runs before any update.
bool update_confirm::make_atlas(const std::string& in_path_xml, const std::string& in_path_png,
                                const std::string& in_path_atf) {
    return load_atlas(conf::baseurl(), in_path_xml, in_path_png, in_path_atf);
}

void update_confirm::init_contents() {
    init_group();
    img_bg_panel_ = look::make_panel(group_, atlas_);
    const double width = img_bg_panel_ ? img_bg_panel_->width() : 0;
    const double height = img_bg_panel_ ? img_bg_panel_->height() : 0;
    // The decoration lies beneath the panel, showing only above its top edge.
    img_deco_ = look::make_decoration(group_, atlas_, width);
    if (img_deco_) group_->set_child_index(img_deco_.get(), 0);
    txt_desc_ = look::make_message(group_, width, text_of(logic::lang::lang_enum::TXT_UPDATE_DESC));
    std::weak_ptr<update_confirm> me = std::static_pointer_cast<update_confirm>(shared_from_this());
    btn_ = look::make_button(group_, atlas_, width, height, text_of(logic::lang::lang_enum::TXT_UPDATE), [me](rt::event&) {
        if (auto self = me.lock()) self->on_button();
    });
    complete_init();
}

bool update_confirm::set_group_rect() {
    if (!img_bg_panel_) return false;
    group_width_ = img_bg_panel_->width();
    group_height_ = img_bg_panel_->height();
    return true;
}

bool update_confirm::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    remove_click_event();
    return true;
}

// No guard: the player may need the store page more than once.
void update_confirm::on_button() {
    ui::tween::tween_button_manager::getInstance().add(btn_);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    logic::game::game_manager::getInstance().show_webpage(logic::enums::market_url());
}

void update_confirm::onHide() {
    popup::onHide();
    ui::popup::gpu::popup_manager::getInstance().remove_item(ui::popup::gpu::popup_enums::POPUP_UPDATE_CONFIRM);
}

bool update_confirm::clear() {
    img_deco_ = util::clear_img(img_deco_);
    img_bg_panel_ = util::clear_img(img_bg_panel_);
    txt_desc_ = util::clear_text(txt_desc_);
    btn_ = util::clear_btn(btn_);
    return popup::clear();
}

}  // namespace ui::popups::update_confirm
