/*
 * Shows and runs a button whose look depends on whose row it is on. refresh picks between the
 * player's own switch, a heart ready to give, and a disabled picture with or without the time
 * left. A click on the own row changes the setting; on a friend's row it opens a popup that leads
 * to send_heart. Once the heart is reported as given, the subscription made in the constructor
 * calls refresh again, and the wait appears.
 */
#include "ui/ranking/btn_heart.h"

#include "common_lib/font/font_finder.h"
#include "logic/Session.h"
#include "logic/friend/friend_manager.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/heart/heart_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/common/question.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;

constexpr double HEART_X = 14, HEART_Y = 10;
constexpr double ARROW_X = 70, ARROW_Y = 14;
constexpr double BTN_W = 120;
// The wait stands across the whole button, dark and large enough to read
// on the pale disabled picture; ON and OFF beside the heart, in white.
constexpr double WAIT_X = 0, OWN_X = 56;
constexpr double TEXT_Y = 10, TEXT_H = 40, TEXT_SIZE = 24, WAIT_SIZE = 30;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF, WAIT_COLOR = 0x4A3526;

logic::user::user_data& me() { return logic::user::user_data::getInstance(); }
}  // namespace

btn_heart::btn_heart() {
    btn_ = util::init_btn_using_texture(nullptr, util::common_texture(TEXTURE_BTN), nullptr,
                                        [this](rt::event&) { onClick(); });
    // Without the button nothing else is built or subscribed; the other parts stay null and
    // refresh does no more than store the id.
    if (!btn_) return;
    // A disabled button keeps its look: the disabled picture shows over it.
    btn_->set_alpha_when_disabled(1);
    add_child(btn_);
    img_heart_ = util::init_img_using_texture(nullptr, util::common_texture(TEXTURE_HEART), HEART_X, HEART_Y);
    img_arrow_ = util::init_img_using_texture(nullptr, util::common_texture(TEXTURE_ARROW), ARROW_X, ARROW_Y);
    img_disable_ = util::init_img_using_texture(nullptr, util::common_texture(TEXTURE_DISABLE), 0, 0);
    // The order is the drawing order: the disabled picture lies over the button and under the
    // heart and the arrow. None of them takes touches, so a tap reaches the button beneath.
    for (const auto& part : {img_disable_, img_heart_, img_arrow_}) {
        if (!part) continue;
        part->set_touchable(false);
        add_child(part);
    }
    txt_ = util::init_text(nullptr, WAIT_X, TEXT_Y, BTN_W, TEXT_H, TEXT_SIZE, TEXT_COLOR,
                           common_lib::font::font_finder::getInstance().number_font_gpu(), rt::h_align::center,
                           rt::v_align::center);
    if (txt_) {
        txt_->set_touchable(false);
        add_child(txt_);
    }
    // Nothing can be given until refresh has named a player.
    show_disabled();
    // The answer to a heart given from this row or another showing the
    // same friend starts the wait this button then shows.
    given_sub_ = logic::friend_::friend_manager::getInstance().on<logic::friend_::friend_manager::heart_given_event>(
        [this](const logic::friend_::friend_manager::heart_given_event& in_event) {
            // An empty button ignores the event. Passing uid_ to refresh is harmless, as it is
            // merely assigned to itself.
            if (!uid_.empty() && in_event.uid == uid_) refresh(uid_);
        });
}

void btn_heart::refresh(const std::string& in_uid) {
    friend_name_.clear();
    uid_ = in_uid;
    // Hidden first, because a reused row may still show the last player's text; only the own row
    // and a running wait turn it on again.
    if (txt_) txt_->set_visible(false);
    if (!btn_) return;
    if (uid_ == me().uid()) {
        show_own();
        return;
    }
    logic::friend_::friend_manager& friends = logic::friend_::friend_manager::getInstance();
    const logic::friend_::friend_data* mate = friends.get_friend(uid_);
    if (!mate) {
        show_disabled();
        return;
    }
    friend_name_ = mate->name();
    const auto wait = friends.calc_heart_enable(mate);
    // An empty wait is not a wait of zero: it disables the button without a time, as a blocked
    // friend does.
    if (mate->is_msg_blocked() || !wait) {
        show_disabled();
        return;
    }
    // Days are folded into the hours, so 1 day and 2 hours show as 26 hours.
    const std::int32_t hours = wait->day() * 24 + wait->hour();
    // Only whole minutes count: once both numbers are 0 the heart can be given.
    if (0 == hours && 0 == wait->min()) {
        show_ready();
        return;
    }
    show_disabled();
    if (txt_) {
        // show_own moves, narrows and recolours this same text, so each of these properties is set
        // again here.
        txt_->set_x(WAIT_X);
        txt_->set_width(BTN_W);
        txt_->set_font_size(WAIT_SIZE);
        txt_->set_color(WAIT_COLOR);
        txt_->set_text(std::to_string(hours) + ":" + std::to_string(wait->min()));
        txt_->set_visible(true);
    }
}

// Expects btn_ to be there; refresh, its only caller, has checked it.
void btn_heart::show_ready() {
    btn_->set_enabled(true);
    if (img_heart_) img_heart_->set_visible(true);
    if (img_arrow_) img_arrow_->set_visible(true);
    if (img_disable_) img_disable_->set_visible(false);
    if (txt_) txt_->set_visible(false);
}

// Leaves the text alone: refresh may write the wait over it afterwards, and send_heart hides it.
void btn_heart::show_disabled() {
    if (btn_) btn_->set_enabled(false);
    if (img_heart_) img_heart_->set_visible(false);
    if (img_arrow_) img_arrow_->set_visible(false);
    if (img_disable_) img_disable_->set_visible(true);
}

void btn_heart::show_own() {
    btn_->set_enabled(true);
    if (img_heart_) img_heart_->set_visible(true);
    if (img_arrow_) img_arrow_->set_visible(false);
    if (img_disable_) img_disable_->set_visible(false);
    if (txt_) {
        // The text takes what is left beside the heart: it starts at 56 and is 120 - 56 = 64 wide.
        txt_->set_x(OWN_X);
        txt_->set_width(BTN_W - OWN_X);
        txt_->set_font_size(TEXT_SIZE);
        txt_->set_color(TEXT_COLOR);
        txt_->set_text(text_of(me().is_enable_message() ? lang_enum::TXT_ON : lang_enum::TXT_OFF));
        txt_->set_visible(true);
    }
}

void btn_heart::clear() {
    // The callback holds a plain this, so it is cut off before the parts go. refresh does not
    // subscribe again, so a cleared button is not meant for reuse.
    given_sub_.reset();
    uid_.clear();
    friend_name_.clear();
    btn_ = util::clear_btn(btn_);
    img_heart_ = util::clear_img(img_heart_, false);
    img_arrow_ = util::clear_img(img_arrow_, false);
    img_disable_ = util::clear_img(img_disable_, false);
    txt_ = util::clear_text(txt_);
}

void btn_heart::onClick() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    // onClick is public and can be called without a tap, so the enabled state is checked here as
    // well.
    if (uid_.empty() || !btn_ || !btn_->enabled()) return;
    std::weak_ptr<btn_heart> weak = self<btn_heart>();
    if (uid_ == me().uid()) {
        // Accepting hearts again takes effect at once; only turning them off asks first.
        if (!me().is_enable_message()) {
            set_accept_hearts(true);
            return;
        }
        ui::popups::common::show_question(text_of(lang_enum::TXT_HEART_BLOCK_CONFIRM), [weak] {
            if (auto self = weak.lock()) self->set_accept_hearts(false);
        });
        return;
    }
    // The name was stored by refresh, which enables the button on another player's row only after
    // finding that friend.
    logic::heart::heart_manager::getInstance().show_send_heart_to_friend_popup(friend_name_, [weak] {
        if (auto self = weak.lock()) self->send_heart();
    });
}

void btn_heart::set_accept_hearts(bool in_on) {
    // The local setting changes before the request goes out and without waiting for an answer, and
    // show_own reads it back for ON or OFF.
    me().set_is_enable_message(in_on);
    logic::user::user_connect_manager::getInstance().send_set_option_message_req(in_on);
    // The question may be answered after the row has passed to another player; the setting still
    // changes, but that player's look is left as it is.
    if (uid_ == me().uid()) show_own();
}

// The button turns disabled, without a text, only when the heart went;
// the server's answer brings the wait.
void btn_heart::send_heart() {
    logic::Session::getInstance().send_platform_heart(uid_);
    if (!logic::heart::heart_connector_manager::getInstance().send_heart_req(uid_)) return;
    show_disabled();
    if (txt_) txt_->set_visible(false);
}

}  // namespace ui::ranking
