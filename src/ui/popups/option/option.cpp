/*
 * Assembles the popup from a background, a title, a close button and three panels, and ties its
 * opening and closing to the rest of the game. init() requests the atlas and init_contents()
 * builds the parts from it. show() then starts the name listener, hides the world map objects and
 * refreshes the account panel; hide() undoes the first two. clear() does the same undoing for a
 * popup that goes away without a successful hide(), then takes the parts down.
 */
#include "ui/popups/option/option.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/world_manager.h"
#include "runtime/display/asset_registry.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::option {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
using btn_data = ui::popups::common::common_popup_btn_data;

constexpr const char* TEXTURE_CLOSE = "btn_close";
constexpr const char* TEXTURE_RESET_FACE = "face/kolu";
constexpr double MARGIN = 26;
constexpr double TITLE_Y = 18;
constexpr double TITLE_HEIGHT = 52;
constexpr double TITLE_SIZE = 40;
constexpr double CONTENT_Y = 82;
constexpr double PANEL_GAP = 12;
constexpr double CLOSE_MARGIN = 12;
constexpr double RESET_SIZE = 100;
constexpr std::uint32_t TITLE_COLOR = 0xFFF3C4;
// The common popup's buttons.
constexpr unsigned BUTTON_YES = 0;
constexpr unsigned BUTTON_NO = 1;
constexpr unsigned BUTTON_CONFIRM = 2;
constexpr const char* RESET_QUESTION = "데이터를 초기화\n하시겠습니까?";

using logic::lang::text_of;
}  // namespace

option::option() : popup(true, true) { set_removed_when_hidden(); }

option::~option() = default;

void option::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void option::init_contents() {
    init_group();
    // The buttons belong to the popup, so their callbacks hold it weakly; a strong pointer would
    // keep it alive through its own buttons.
    std::weak_ptr<option> me = self<option>();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    if (img_bg_) img_bg_->set_scale(BG_SCALE);
    // Without a background picture the width comes from the middle panel and its margins: 26 * 2 +
    // 508 = 560. The close button, the title and the top panel are all placed from this value.
    const double width = img_bg_ ? img_bg_->width() : MARGIN * 2 + layer_mid::WIDTH;
    img_pic_ = gpu_util::init_img(group_, atlas_, "img", MARGIN, CONTENT_Y);
    btn_close_ = gpu_util::init_btn(
        group_, atlas_, TEXTURE_CLOSE, "",
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_close();
        },
        0, 0, true);
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);
    init_reset_button();
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, width, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                     common_lib::font::font_finder::getInstance().title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(text_of(lang_enum::TXT_OPTION));

    layer_top_ = layer_top::create(atlas_);
    // Aligned to the right margin. With the fallback width of 560 it starts at 560 - 26 - 251 =
    // 283 and ends at 534, the same right edge as the middle panel.
    layer_top_->set_position(width - MARGIN - layer_top::WIDTH, CONTENT_Y);
    group_->add_child(layer_top_);
    layer_mid_ = layer_mid::create(atlas_);
    // The panels stack by their declared heights: this one lands at 82 + 321 + 12 = 415 and the
    // bottom one at 415 + 201 + 12 = 628. A change to a HEIGHT constant moves whatever lies below
    // it.
    layer_mid_->set_position(MARGIN, CONTENT_Y + layer_top::HEIGHT + PANEL_GAP);
    group_->add_child(layer_mid_);
    layer_btm_ = layer_btm::create(atlas_);
    layer_btm_->set_position(MARGIN, layer_mid_->y() + layer_mid::HEIGHT + PANEL_GAP);
    group_->add_child(layer_btm_);
    complete_init();
}

void option::init_reset_button() {
    // Leaves btn_reset_ null outside debug builds, which reset_button() passes on to its callers.
    if (!conf::is_debug()) return;
    const auto outgame = rt::asset_registry::main().get_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME);
    const auto face = outgame ? outgame->get_texture(TEXTURE_RESET_FACE) : nullptr;
    std::weak_ptr<option> me = self<option>();
    btn_reset_ = gpu_util::init_btn_using_texture(group_, face, nullptr, [me](rt::event&) {
        if (auto self = me.lock()) self->on_reset();
    });
    // The size can be set only on a button that was really made; the face texture may be missing.
    if (!btn_reset_) return;
    btn_reset_->set_width(RESET_SIZE);
    btn_reset_->set_height(RESET_SIZE);
}

bool option::show(const rt::payload& in_obj) {
    // When the base class refuses to show, nothing below may start, or the listener and the hidden
    // map would have no matching hide().
    if (!popup::show(in_obj)) return false;
    did_click_ = false;
    std::weak_ptr<option> me = self<option>();
    name_listener_ = logic::user::user_data::getInstance().listen(logic::user::user_data::EVENT_REFRESH_NAME,
                                                                  [me](const rt::payload&) {
                                                                      auto self = me.lock();
                                                                      // The panel is checked as well as the popup, because
                                                                      // a name event may come while the popup exists
                                                                      // without its contents.
                                                                      if (self && self->layer_mid_)
                                                                          self->layer_mid_->refresh_nickname();
                                                                  });
    // The flag makes a repeated show() harmless: the map's hide count goes up once and one
    // show_worldmap_obj() brings it back.
    if (!did_hide_worldmap_) {
        logic::world::world_manager::getInstance().hide_worldmap_obj();
        did_hide_worldmap_ = true;
    }
    // Fills in the nickname, which building the panel left unset, and matches the login button to
    // the session.
    if (layer_mid_) layer_mid_->refresh();
    show_account_change_help();
    return true;
}

// Shown once per installation: the mark is saved before the help opens, so
// a help closed by any means never returns.
void option::show_account_change_help() {
    auto& settings = logic::game::save_data::getInstance();
    if (settings.did_show_account_change_help_popup()) return;
    settings.set_did_show_account_change_help_popup(true);
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        text_of(lang_enum::TXT_ACCOUNT_CHANGE_DESC), {std::make_shared<btn_data>(BUTTON_CONFIRM, nullptr)});
}

bool option::hide(bool in_use_tween) {
    // A refused hide leaves the popup open, so the name listener and the hidden map must stay as
    // they are.
    if (!popup::hide(in_use_tween)) return false;
    name_listener_.reset();
    if (did_hide_worldmap_) {
        logic::world::world_manager::getInstance().show_worldmap_obj();
        did_hide_worldmap_ = false;
    }
    return true;
}

void option::on_close() { close_by(btn_close_); }

void option::on_reset() {
    press(nullptr);
    std::weak_ptr<option> me = self<option>();
    // The no button carries no action. The yes button holds the popup weakly, so an answer given
    // after the popup is gone does nothing.
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        RESET_QUESTION, {std::make_shared<btn_data>(BUTTON_NO, nullptr), std::make_shared<btn_data>(BUTTON_YES, [me] {
                             if (auto self = me.lock()) self->reset_data();
                         })});
}

void option::reset_data() {
    // Checked again here, next to the step that cannot be undone, so the reset does not depend on
    // the button alone being absent.
    if (!conf::is_debug()) return;
    // The logout comes first so that the world map refresh sees the state after it; hiding the
    // popup then lets the map's objects return.
    logic::game::game_manager::getInstance().logout();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_REFRESH_WORLDMAP);
    hide();
}

bool option::clear() {
    name_listener_.reset();
    // After a normal hide() the flag is already false and this is skipped, so the map is not shown
    // twice for one hide.
    if (did_hide_worldmap_) {
        logic::world::world_manager::getInstance().show_worldmap_obj();
        did_hide_worldmap_ = false;
    }
    img_pic_ = gpu_util::clear_img(img_pic_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    btn_reset_ = gpu_util::clear_btn(btn_reset_);
    // The panels release their own children first, while these pointers still lead to them;
    // clear_sprite() then takes the panels themselves.
    if (layer_top_) layer_top_->clear();
    if (layer_mid_) layer_mid_->clear();
    if (layer_btm_) layer_btm_->clear();
    layer_top_ = gpu_util::clear_sprite(layer_top_);
    layer_mid_ = gpu_util::clear_sprite(layer_mid_);
    layer_btm_ = gpu_util::clear_sprite(layer_btm_);
    // The base class goes last, after the parts this class added have been given up.
    return popup::clear();
}

}  // namespace ui::popups::option
