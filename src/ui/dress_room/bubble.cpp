/*
 * Sizes a speech bubble to its text and optional button, and keeps the tip of its tail on a given
 * point. set_info() and the user message event choose the text; a change of text, wrap width or
 * anchor ends in fit(), which measures, lays out the parts and moves the bubble. As the tip stays
 * put near the left edge, a longer text makes the bubble grow to the right and upwards. The event
 * callbacks hold a bare this, so their listeners must not outlive the bubble.
 */
#include "ui/dress_room/bubble.h"

#include <algorithm>
#include <cmath>

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "runtime/display/touch.h"
#include "runtime/text/code_points.h"
#include "runtime/text/fonts.h"
#include "runtime/text/text_layout.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room {

namespace {
using ui::util::gpu::util;

// "etc/bubble" is drawn at half size to this plan: the body's corners stay
// in the outer cells, the tail hangs in the bottom-left cell, 12 pixels
// below the body, its tip 5 pixels in from the left and 11 below the body.
constexpr rt::rect BG_GRID{26, 14, 18, 10};
constexpr double BG_SCALE = 2;
constexpr double TAIL_BELOW_BODY = 12;
// The tip's x and the tail's height are in the bubble's own units, 10 and 22, with the scale
// applied; TAIL_BELOW_BODY stays in the picture's pixels.
constexpr double TIP_X = 5 * BG_SCALE;
constexpr double TAIL_HEIGHT = 11 * BG_SCALE;
constexpr double BODY_MIN_W = (26 + 16) * BG_SCALE;
constexpr double BODY_MIN_H = 24 * BG_SCALE;

constexpr double PAD_X = 18;
constexpr double PAD_Y = 12;
// Room for the rounding of a text drawn at the screen's pixel size.
constexpr double TEXT_SLACK = 6;
constexpr double BTN_GAP = 8;
constexpr std::uint32_t TEXT_COLOR = 0x4A2C1A;

// The size a text takes in the font, wrapped at in_max_width.
rt::point text_size(const std::string& in_text, const std::string& in_font, double in_size, double in_max_width) {
    // The size is rounded, not cut off, to the whole number that the font lookup takes.
    const rt::font_chain chain = rt::fonts::current().resolve(in_font, static_cast<int>(std::lround(in_size)), false);
    const rt::text_layout layout = rt::text_layout::lay_out(rt::code_points::decode(in_text), chain, in_max_width);
    return {layout.width(), layout.height()};
}
}  // namespace

bubble::bubble(const std::shared_ptr<rt::texture>& in_bg, const std::shared_ptr<rt::texture>& in_btn) {
    if (in_bg) {
        img_bg_ = std::make_shared<ui::util::scale9_image>(in_bg, BG_GRID);
        img_bg_->set_scale(BG_SCALE);
        img_bg_->set_touchable(true);
        add_child(img_bg_);
        touch_listener_ = img_bg_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) {
            if (rt::get_touch(in_event, img_bg_.get(), rt::touch_phase::began))
                ui::tween::tween_button_manager::getInstance().add(self<rt::display_object>());
        });
    }
    // No shared_ptr owns the bubble while its constructor runs, so text and button are made
    // without a parent and added by hand.
    txt_ = util::init_text(nullptr, PAD_X, PAD_Y, 0, 0, TEXT_SIZE, TEXT_COLOR,
                           common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                           rt::v_align::center);
    add_child(txt_);
    if (in_btn) {
        btn_write_ = util::init_text_btn(
            nullptr, in_btn,
            [this](rt::event&) {
                if (btn_write_) ui::tween::tween_button_manager::getInstance().add(btn_write_);
                sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
                rt::payload trial;
                // The index is read at the tap and not when the button is made, so the trial opens
                // for the set of the latest set_info().
                trial.set("full_set_index", full_set_index_);
                trial.set("is_start", true);
                ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_DRESS_TRIAL, trial);
            },
            logic::lang::text_of(logic::lang::lang_enum::TXT_TRIAL), 0, 0, 0, 0, in_btn->width(), in_btn->height(), 22,
            0xFFFFFF);
        add_child(btn_write_);
    }
    // Lays out the still empty bubble, so that tail_tip() has a body height to work with before a
    // text is set.
    fit();
    msg_listener_ = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_REFRESH_USER_MSG,
                                                                      [this](rt::event&) { on_user_msg(); });
}

bool bubble::set_info(const std::string& in_text, bool in_is_bought, bool in_is_forced, std::uint32_t in_full_set_index) {
    full_set_index_ = in_full_set_index;
    is_bought_ = in_is_bought;
    is_forced_ = in_is_forced;
    std::string shown = in_text;
    // The user's own message takes the place of in_text only for a bought set and a line that is
    // not forced; an empty message leaves in_text standing.
    if (!in_is_forced && in_is_bought) {
        const std::string& own = logic::user::user_data::getInstance().input_msg();
        if (!own.empty()) shown = own;
    }
    // This must come before show_text(), because fit() leaves room for the button only while it is
    // visible.
    if (btn_write_) btn_write_->set_visible(!in_is_bought);
    show_text(shown);
    return true;
}

// A forced line (the survival result's ranking) stays when the status
// message arrives afterwards.
void bubble::on_user_msg() {
    if (is_forced_) return;
    // An index that finds no set leaves the shown text alone; otherwise an empty message brings
    // back the set's own description.
    const auto* set = logic::dress_room::full_set::data::local_data::getInstance().get_data_using_index(full_set_index_);
    if (!set) return;
    const std::string& own = logic::user::user_data::getInstance().input_msg();
    show_text(own.empty() ? set->desc() : own);
}

void bubble::show_text(const std::string& in_text) {
    if (txt_) txt_->set_text(in_text);
    fit();
}

void bubble::set_max_text_width(double in_width) {
    max_text_width_ = in_width;
    fit();
}

void bubble::set_anchor(double in_x, double in_y) {
    anchor_ = {in_x, in_y};
    fit();
}

// The point is in the bubble's own coordinates and follows the last fit(): a body 138 high gives
// (10, 160).
rt::point bubble::tail_tip() const { return {TIP_X, body_h_ + TAIL_HEIGHT}; }

// For a text measured at 150 by 60 and a visible button of 100 by 40, the text needs 156 by 66 and
// the button 48 with its gap. The body becomes max(84, 192, 136) = 192 wide and max(48, 66 + 48 +
// 24) = 138 high. The button stands at (46, 86), 8 below the text box, which ends at 78. With the
// tip at (10, 160), an anchor of (300, 400) puts the bubble at (290, 240).
void bubble::fit() {
    const bool with_btn = btn_write_ && btn_write_->visible();
    rt::point text{0, 0};
    if (txt_ && !txt_->text().empty())
        text = text_size(txt_->text(), txt_->font_name(), TEXT_SIZE, max_text_width_);
    const double text_w = text.x + TEXT_SLACK;
    // An empty text still keeps the height of one line, so the body does not collapse.
    const double text_h = std::max(text.y, TEXT_SIZE) + TEXT_SLACK;
    const double btn_w = with_btn ? btn_write_->width() : 0;
    const double btn_h = with_btn ? btn_write_->height() + BTN_GAP : 0;
    body_w_ = std::max({BODY_MIN_W, text_w + 2 * PAD_X, btn_w + 2 * PAD_X});
    body_h_ = std::max(BODY_MIN_H, text_h + btn_h + 2 * PAD_Y);
    if (img_bg_) {
        // The picture is drawn at twice its size, so the body is halved here; the tail's 12 are
        // picture pixels already and are added after the division.
        img_bg_->set_width(body_w_ / BG_SCALE);
        img_bg_->set_height(body_h_ / BG_SCALE + TAIL_BELOW_BODY);
    }
    if (txt_) {
        // The box takes all the room the body leaves, so a short text stays centred when the
        // smallest body or the button sets the size.
        txt_->set_box_width(body_w_ - 2 * PAD_X);
        txt_->set_box_height(body_h_ - 2 * PAD_Y - btn_h);
        txt_->set_position(PAD_X, PAD_Y);
    }
    if (with_btn) btn_write_->set_position((body_w_ - btn_w) / 2, body_h_ - PAD_Y - btn_write_->height());
    const rt::point tip = tail_tip();
    set_position(anchor_.x - tip.x, anchor_.y - tip.y);
}

bool bubble::clear() {
    // The listeners go first, so that no touch or message reaches the parts while they are taken
    // down.
    touch_listener_.reset();
    msg_listener_.reset();
    img_bg_ = util::clear_scale9_img(img_bg_, false);
    txt_ = util::clear_text(txt_);
    btn_write_ = util::clear_text_btn(btn_write_);
    is_bought_ = false;
    full_set_index_ = 0;
    return true;
}

}  // namespace ui::dress_room
