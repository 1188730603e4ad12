#include "ui/popups/nickname_make/nickname_popup.h"

#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::nickname_make {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::game::game_enum;
using logic::lang::lang_enum;

constexpr const char* TEXTURE_BG = "bg";
constexpr const char* TEXTURE_LAYER = "layer";
constexpr const char* TEXTURE_FIELD = "text_field";
constexpr const char* TEXTURE_BUTTON = "btn_register";
constexpr const char* TEXTURE_BUTTON_DISABLED = "btn_register_disabled";

// The frame's picture is 160 by 160 and stretches its middle 60 by 60.
constexpr double BG_GRID_LEFT = 50, BG_GRID_TOP = 50, BG_GRID_RIGHT = 110, BG_GRID_BOTTOM = 110;
// The panel's picture is 90 by 90 and stretches its middle 30 by 30.
constexpr double LAYER_GRID_LEFT = 30, LAYER_GRID_TOP = 30, LAYER_GRID_RIGHT = 60, LAYER_GRID_BOTTOM = 60;
// The button's picture is 120 by 80 and stretches its middle 60 by 20.
constexpr double BTN_GRID_LEFT = 30, BTN_GRID_TOP = 30, BTN_GRID_RIGHT = 90, BTN_GRID_BOTTOM = 50;

constexpr double TITLE_Y = 20;
constexpr double TITLE_HEIGHT = 52;
constexpr double TITLE_SIZE = 40;
constexpr std::uint32_t TITLE_COLOR = 0xFFF3C4;
constexpr double PANEL_X = 30;
constexpr double PANEL_Y = 90;
constexpr double PANEL_PADDING = 15;
constexpr double FIELD_HEIGHT = 70;
constexpr double FIELD_WIDTH = 320;
// The form keeps room for a title left of its strip; the nickname has none.
constexpr double FORM_STRIP_X = 189;
constexpr double GAP = 20;
constexpr double BUTTON_WIDTH = 260;
constexpr double BUTTON_HEIGHT = 80;
constexpr double CAPTION_SIZE = 32;
constexpr double BOTTOM_MARGIN = 30;
}  // namespace

nickname_popup::nickname_popup(unsigned in_kind, std::int32_t in_caption_id)
    : popup(true, true), own_kind_(in_kind), caption_id_(in_caption_id) {}

nickname_popup::~nickname_popup() = default;

std::string nickname_popup::text_of(std::int32_t in_id) const {
    return logic::lang::lang_manager::getInstance().get_text(in_id);
}

void nickname_popup::play_click() const {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

void nickname_popup::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(std::string(PATH) + "register.xml", std::string(PATH) + "register.png", "atf/register.atf");
}

void nickname_popup::init_contents() {
    init_group();
    const double panel_height = FIELD_HEIGHT + PANEL_PADDING * 2;
    const double button_y = PANEL_Y + panel_height + GAP;
    height_ = button_y + BUTTON_HEIGHT + BOTTOM_MARGIN;

    const auto bg = atlas_ ? atlas_->get_texture(TEXTURE_BG) : nullptr;
    img_frame_ = gpu_util::init_scale9_img(group_, bg, 0, 0, WIDTH, height_, BG_GRID_LEFT, BG_GRID_TOP, BG_GRID_RIGHT,
                                           BG_GRID_BOTTOM);
    const auto layer = atlas_ ? atlas_->get_texture(TEXTURE_LAYER) : nullptr;
    img_layer_ = gpu_util::init_scale9_img(group_, layer, PANEL_X, PANEL_Y, WIDTH - PANEL_X * 2, panel_height,
                                           LAYER_GRID_LEFT, LAYER_GRID_TOP, LAYER_GRID_RIGHT, LAYER_GRID_BOTTOM);
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, WIDTH, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                     common_lib::font::font_finder::getInstance().title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(text_of(lang_enum::TXT_NICKNAME_CHANGE));
    init_form();
    init_button(button_y);
    init_extra();
    complete_init();
}

// Most nickname popups have nothing more.
void nickname_popup::init_extra() {}

void nickname_popup::init_form() {
    const auto strip = atlas_ ? atlas_->get_texture(TEXTURE_FIELD) : nullptr;
    form_nickname_ = register_::input_form::create("", "", strip);
    const double strip_width = strip ? strip->width() : FIELD_WIDTH;
    form_nickname_->set_position((WIDTH - strip_width) / 2 - FORM_STRIP_X, PANEL_Y + PANEL_PADDING);
    group_->add_child(form_nickname_);
    std::weak_ptr<nickname_popup> me = std::static_pointer_cast<nickname_popup>(shared_from_this());
    form_listener_ = form_nickname_->add_listener(register_::input_form::EVENT_INPUT_TEXT, [me](rt::event&) {
        if (auto self = me.lock()) self->refresh_button();
    });
}

void nickname_popup::init_button(double in_y) {
    const auto up = atlas_ ? atlas_->get_texture(TEXTURE_BUTTON) : nullptr;
    if (!up) return;
    const auto disabled = atlas_->get_texture(TEXTURE_BUTTON_DISABLED);
    auto caption = gpu_util::init_text(nullptr, 0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, CAPTION_SIZE, CAPTION_ENABLED,
                                       common_lib::font::font_finder::getInstance().string_font_gpu(),
                                       rt::h_align::center, rt::v_align::center);
    caption->set_text(text_of(caption_id_));
    std::weak_ptr<nickname_popup> me = std::static_pointer_cast<nickname_popup>(shared_from_this());
    btn_confirm_ = gpu_util::init_scale9_btn(
        group_, up, nullptr, disabled,
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_confirm();
        },
        (WIDTH - BUTTON_WIDTH) / 2, in_y, BUTTON_WIDTH, BUTTON_HEIGHT, BTN_GRID_LEFT, BTN_GRID_TOP, BTN_GRID_RIGHT,
        BTN_GRID_BOTTOM, caption);
    // The disabled look is a picture of its own, drawn whole.
    if (btn_confirm_) btn_confirm_->set_alpha_when_disabled(1);
}

bool nickname_popup::set_group_rect() {
    group_width_ = WIDTH;
    group_height_ = height_;
    return true;
}

void nickname_popup::complete_init() {
    popup::complete_init();
    // The entry is placed from the form's final, centred position.
    form_nickname_->init_text_write(false);
}

bool nickname_popup::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    is_busy_ = false;
    awaits_network_ = false;
    awaits_answer_ = false;
    listen();
    form_nickname_->reset();
    refresh_button();
    remove_click_event();
    return true;
}

void nickname_popup::listen() {
    std::weak_ptr<nickname_popup> me = std::static_pointer_cast<nickname_popup>(shared_from_this());
    auto& bus = logic::game::game_bus::getInstance();
    network_listener_ = bus.add_listener(game_enum::EVENT_NETWORK_STATUS_RESULT, [me](rt::event& in_event) {
        if (auto self = me.lock()) self->on_network_result(static_cast<int>(in_event.data["data"].as_int(0)));
    });
    complete_listener_ = bus.add_listener(game_enum::EVENT_NICKNAME_CHANGE_COMPLETE, [me](rt::event&) {
        if (auto self = me.lock()) self->on_nickname_change_complete();
    });
    // The session tells a refused name with its message popup and nothing
    // else: once that message is read the player may try again.
    message_hide_listener_ = bus.add_listener(game_enum::EVENT_COMMON_POPUP_HIDE, [me](rt::event&) {
        auto self = me.lock();
        if (!self || !self->awaits_answer_) return;
        self->awaits_answer_ = false;
        self->is_busy_ = false;
    });
}

// The platform's entry does not follow the pop-in, so it appears once it ends.
void nickname_popup::onShow() {
    if (form_nickname_) form_nickname_->set_visible_text_write(true);
}

bool nickname_popup::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    network_listener_.reset();
    complete_listener_.reset();
    message_hide_listener_.reset();
    awaits_network_ = false;
    awaits_answer_ = false;
    if (form_nickname_) form_nickname_->set_visible_text_write(false);
    return true;
}

void nickname_popup::onHide() {
    popup::onHide();
    ui::popup::gpu::popup_manager::getInstance().remove_item(own_kind_);
}

void nickname_popup::refresh_button() {
    if (!btn_confirm_ || !form_nickname_) return;
    // Any script, no lower bound but one character: the entry stops at twelve.
    const bool enabled = form_nickname_->is_proper_input(true, false);
    btn_confirm_->set_enabled(enabled);
    btn_confirm_->set_text_color(enabled ? CAPTION_ENABLED : CAPTION_DISABLED);
}

void nickname_popup::on_confirm() {
    // did_click_: the popup is already on its way out.
    if (is_busy_ || did_click_) return;
    is_busy_ = true;
    play_click();
    awaits_network_ = true;
    logic::Session::getInstance().network_status_check();
}

void nickname_popup::on_network_result(int in_status) {
    if (!awaits_network_ || !form_nickname_) return;
    awaits_network_ = false;
    if (in_status == game_enum::NETWORK_STATUS_NOT_CONNECT) {
        refuse("");
        return;
    }
    // In client mode the request queue sends nothing, so the name would
    // wait for an answer that never comes.
    if (!conf::use_server()) {
        refuse(text_of(lang_enum::TXT_NETWORK_ERROR));
        return;
    }
    const std::string name = form_nickname_->text();
    if (name.empty()) {
        refuse(text_of(lang_enum::TXT_NICKNAME_CHANGE_FAIL));
        return;
    }
    awaits_answer_ = true;
    logic::Session::getInstance().nickname_change_req(logic::user::user_data::getInstance().uid(), name);
}

void nickname_popup::refuse(const std::string& in_text) {
    std::weak_ptr<nickname_popup> me = std::static_pointer_cast<nickname_popup>(shared_from_this());
    logic::Session::getInstance().show_error_popup(in_text, [me] {
        if (auto self = me.lock()) self->is_busy_ = false;
    });
}

void nickname_popup::on_nickname_change_complete() {
    if (!awaits_answer_) return;
    awaits_answer_ = false;
    is_busy_ = false;
    on_complete();
}

bool nickname_popup::clear() {
    network_listener_.reset();
    complete_listener_.reset();
    message_hide_listener_.reset();
    form_listener_.reset();
    if (form_nickname_) {
        form_nickname_->clear();
        form_nickname_->remove_from_parent();
        form_nickname_ = nullptr;
    }
    img_frame_ = gpu_util::clear_scale9_img(img_frame_);
    img_layer_ = gpu_util::clear_scale9_img(img_layer_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    btn_confirm_ = gpu_util::clear_scale9_btn(btn_confirm_);
    return popup::clear();
}

}  // namespace ui::popups::nickname_make
