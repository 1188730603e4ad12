/*
 * Shows the player's uid on a panel and shares it as text together with a captured picture. create
 * builds the parts once but leaves the id line empty, so refresh has to run before the uid can be
 * read. A tap on the button leads to on_share, which shows the hidden icon, passes its area to the
 * event manager and hides it again. The button and the icon come from the popup's atlas.
 */
#include "ui/popups/friend_request/layer_wechat.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "logic/event/event_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/friend_request/panel_text.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::friend_request {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;

constexpr double TITLE_Y = 18, ID_Y = 66, DESC_Y = 116, BUTTON_Y = 176;
constexpr double ID_HEIGHT = 44, ID_SIZE = 34;
constexpr std::uint32_t ID_COLOR = 0xD2552E;
}  // namespace

std::shared_ptr<layer_wechat> layer_wechat::create(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto layer = std::make_shared<layer_wechat>();
    layer->build(in_atlas);
    return layer;
}

void layer_wechat::build(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    const auto me_ptr = self<rt::container>();
    img_frame_ = util::init_scale9_img_type3(me_ptr, 0, 0, WIDTH, HEIGHT);
    txt_title_ = panel_text::title(me_ptr, TITLE_Y, WIDTH, text_of(lang_enum::TXT_REGISTER_ID));
    txt_id_ = util::init_text(me_ptr, 0, ID_Y, WIDTH, ID_HEIGHT, ID_SIZE, ID_COLOR,
                              common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                              rt::v_align::center);
    txt_desc_ = panel_text::desc(me_ptr, DESC_Y, WIDTH, text_of(lang_enum::TXT_WECHAT_SHARE));
    // The layer owns the button and the button owns this callback, so a shared pointer here would
    // form a cycle and keep the layer alive for good.
    std::weak_ptr<layer_wechat> me = self<layer_wechat>();
    btn_share_ = panel_text::button(me_ptr, in_atlas, "btn_wechat", BUTTON_Y, WIDTH, text_of(lang_enum::TXT_ID_SHARE), [me] {
        if (auto layer = me.lock()) layer->on_share();
    });
    img_icon_ = util::init_img(me_ptr, in_atlas, "icon");
    if (img_icon_) {
        img_icon_->set_width(ICON_SIZE);
        img_icon_->set_height(ICON_SIZE);
        // Stays hidden until on_share needs it for the capture.
        img_icon_->set_visible(false);
    }
}

void layer_wechat::refresh() {
    // A uid of 123 reads "(123)" here, while the shared text gets it without brackets. After clear
    // there may be no field to write to.
    if (txt_id_) txt_id_->set_text("(" + logic::user::user_data::getInstance().uid() + ")");
}

// The share takes its capture within the call, so the icon shows only for
// it; its place is the panel's origin in design units.
void layer_wechat::on_share() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    if (img_icon_) img_icon_->set_visible(true);
    const std::string text = logic::lang::lang_format::fill(text_of(lang_enum::TXT_SHARE_ID),
                                                            {logic::user::user_data::getInstance().uid()});
    double x = 0, y = 0;
    // Adds up the offsets of the layer and all its parents: a layer at (10, 20) in a group at (30,
    // 40) under a root at (0, 0) gives (40, 60).
    for (const rt::display_object* node = this; node; node = node->parent()) {
        x += node->x();
        y += node->y();
    }
    // This must stay between the two visibility changes, or the capture would miss the icon or the
    // icon would stay on the panel.
    logic::event::event_manager::getInstance().share(text, logic::enums::SHARE_IMG_PATH, x, y, ICON_SIZE, ICON_SIZE);
    if (img_icon_) img_icon_->set_visible(false);
}

void layer_wechat::clear() {
    img_frame_ = util::clear_scale9_img(img_frame_, false);
    for (auto* field : {&txt_title_, &txt_id_, &txt_desc_}) *field = util::clear_text(*field);
    btn_share_ = util::clear_text_btn(btn_share_);
    img_icon_ = util::clear_img(img_icon_, false);
}

}  // namespace ui::popups::friend_request
