#include "ui/popups/register/account_popup.h"

#include "common_lib/font/font_finder.h"
#include "logic/Session.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::register_ {

namespace {
using logic::lang::text_of;
using gpu_util = ui::util::gpu::util;

constexpr const char* TEXTURE_BG = "bg";
constexpr const char* TEXTURE_LAYER = "layer";
constexpr const char* TEXTURE_FIELD = "text_field";
constexpr const char* TEXTURE_CLOSE = "btn_close";
constexpr const char* TEXTURE_ACTION = "btn_register";
constexpr const char* TEXTURE_ACTION_DISABLED = "btn_register_disabled";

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
constexpr double CLOSE_MARGIN = 12;
constexpr double PANEL_X = 30;
constexpr double PANEL_Y = 90;
constexpr double PANEL_PADDING = 15;
constexpr double GAP = 20;
constexpr double BUTTON_WIDTH = 260;
constexpr double BUTTON_HEIGHT = 80;
constexpr double CAPTION_SIZE = 32;
constexpr double BOTTOM_MARGIN = 30;
}  // namespace

account_popup::account_popup(std::int32_t in_title_id, int in_rows, std::int32_t in_action_caption_id,
                             bool in_has_disabled_look, bool in_show_circle)
    : popup(true, true),
      title_id_(in_title_id),
      rows_(in_rows),
      action_caption_id_(in_action_caption_id),
      has_disabled_look_(in_has_disabled_look),
      show_circle_(in_show_circle) {
    set_removed_when_hidden();
}

account_popup::~account_popup() = default;

void account_popup::init() {
    if (show_circle_) show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

double account_popup::row_y(int in_row) const { return PANEL_Y + PANEL_PADDING + in_row * ROW_PITCH; }

void account_popup::init_contents() {
    init_group();
    const double panel_height = rows_ * ROW_PITCH + PANEL_PADDING * 2 - (ROW_PITCH - 70);
    const double panel_bottom = PANEL_Y + panel_height;
    const double below = below_panel_height();
    const double button_y = panel_bottom + below + GAP;
    height_ = button_y + BUTTON_HEIGHT + BOTTOM_MARGIN;

    const auto bg = atlas_ ? atlas_->get_texture(TEXTURE_BG) : nullptr;
    frame_ = gpu_util::init_scale9_img(group_, bg, 0, 0, WIDTH, height_, BG_GRID_LEFT, BG_GRID_TOP, BG_GRID_RIGHT,
                                       BG_GRID_BOTTOM);
    const auto layer = atlas_ ? atlas_->get_texture(TEXTURE_LAYER) : nullptr;
    img_layer_ = gpu_util::init_scale9_img(group_, layer, PANEL_X, PANEL_Y, WIDTH - PANEL_X * 2, panel_height,
                                           LAYER_GRID_LEFT, LAYER_GRID_TOP, LAYER_GRID_RIGHT, LAYER_GRID_BOTTOM);
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, WIDTH, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                     common_lib::font::font_finder::getInstance().title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(text_of(title_id_));
    if (has_close_button()) init_close_button();
    init_rows();
    init_below_panel(panel_bottom);
    init_action_button(button_y);
    complete_init();
}

std::shared_ptr<rt::texture> account_popup::field_strip() const {
    return atlas_ ? atlas_->get_texture(TEXTURE_FIELD) : nullptr;
}

void account_popup::init_close_button() {
    std::weak_ptr<account_popup> me = self<account_popup>();
    btn_close_ = gpu_util::init_btn(
        group_, atlas_, TEXTURE_CLOSE, "",
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_close();
        },
        0, 0, true);
    if (btn_close_) btn_close_->set_position(WIDTH - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);
}

// Nothing lies under the panel unless a popup says so.
void account_popup::init_below_panel(double) {}

std::shared_ptr<input_form> account_popup::add_form(const form_row& in_row) {
    return add_form(text_of(in_row.title_id), text_of(in_row.help_id), in_row.is_password);
}

std::shared_ptr<input_form> account_popup::add_form(const std::string& in_title, const std::string& in_help,
                                                    bool in_is_password) {
    auto form = input_form::create(in_title, in_help, field_strip());
    form->set_position((WIDTH - ROW_WIDTH) / 2, row_y(static_cast<int>(forms_.size())));
    group_->add_child(form);
    std::weak_ptr<account_popup> me = self<account_popup>();
    form_listeners_.push_back(form->add_listener(input_form::EVENT_INPUT_TEXT, [me](rt::event&) {
        if (auto self = me.lock()) self->refresh_action();
    }));
    forms_.push_back(form);
    password_rows_.push_back(in_is_password);
    return form;
}

void account_popup::init_action_button(double in_y) {
    const auto up = atlas_ ? atlas_->get_texture(TEXTURE_ACTION) : nullptr;
    if (!up) return;
    const auto disabled = has_disabled_look_ ? atlas_->get_texture(TEXTURE_ACTION_DISABLED) : nullptr;
    auto caption = gpu_util::init_text(nullptr, 0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, CAPTION_SIZE, CAPTION_ENABLED,
                                       common_lib::font::font_finder::getInstance().string_font_gpu(),
                                       rt::h_align::center, rt::v_align::center);
    caption->set_text(text_of(action_caption_id_));
    std::weak_ptr<account_popup> me = self<account_popup>();
    btn_action_ = gpu_util::init_scale9_btn(
        group_, up, nullptr, disabled,
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_action_pressed();
        },
        (WIDTH - BUTTON_WIDTH) / 2, in_y, BUTTON_WIDTH, BUTTON_HEIGHT, BTN_GRID_LEFT, BTN_GRID_TOP, BTN_GRID_RIGHT,
        BTN_GRID_BOTTOM, caption);
    // The disabled look is a picture of its own, drawn whole.
    if (btn_action_) btn_action_->set_alpha_when_disabled(1);
}

bool account_popup::set_group_rect() {
    group_width_ = WIDTH;
    group_height_ = height_;
    return true;
}

void account_popup::complete_init() {
    popup::complete_init();
    // The entries are placed from the forms' final, centred positions.
    for (std::size_t i = 0; i < forms_.size(); ++i) forms_[i]->init_text_write(password_rows_[i]);
}

bool account_popup::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    is_hiding_ = false;
    is_busy_ = false;
    remove_click_event();
    std::weak_ptr<account_popup> me = self<account_popup>();
    network_.listen([me](bool in_is_connected) {
        if (auto self = me.lock()) self->on_network_result(in_is_connected);
    });
    for (const auto& form : forms_) form->reset();
    refresh_action();
    return true;
}

// The platform's entries do not follow the pop-in, so they appear once it ends.
void account_popup::onShow() {
    for (const auto& form : forms_) form->set_visible_text_write(true);
}

bool account_popup::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    is_hiding_ = true;
    network_.stop();
    for (const auto& form : forms_) form->set_visible_text_write(false);
    return true;
}

bool account_popup::set_action_enabled(bool in_enabled) {
    if (!btn_action_) return false;
    btn_action_->set_enabled(in_enabled);
    btn_action_->set_text_color(in_enabled ? CAPTION_ENABLED : CAPTION_DISABLED);
    return true;
}

void account_popup::refresh_action() { set_action_enabled(is_action_enabled()); }

void account_popup::on_close() {
    if (is_busy_ && is_close_held_while_busy()) return;
    close_by(close_has_press_tween() ? btn_close_ : nullptr);
}

void account_popup::on_action_pressed() {
    if (did_click_ || is_busy_ || !is_action_enabled()) return;
    is_busy_ = true;
    on_action();
}

void account_popup::on_action() {
    press(nullptr);
    check_network();
}

void account_popup::check_network() { network_.start(); }

// A popup that asks for no check hears no answer.
void account_popup::on_network_result(bool) {}

void account_popup::release_click() {
    if (!is_hiding_) is_busy_ = false;
}

void account_popup::tell_no_network() {
    release_click();
    logic::Session::getInstance().show_error_popup();
}

bool account_popup::clear() {
    network_.stop();
    form_listeners_.clear();
    for (const auto& form : forms_) {
        form->clear();
        form->remove_from_parent();
    }
    forms_.clear();
    password_rows_.clear();
    frame_ = gpu_util::clear_scale9_img(frame_);
    img_layer_ = gpu_util::clear_scale9_img(img_layer_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    btn_action_ = gpu_util::clear_scale9_btn(btn_action_);
    return popup::clear();
}

}  // namespace ui::popups::register_
