#include "ui/popups/nickname_make/nickname_popup.h"

#include "conf.h"
#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"

namespace ui::popups::nickname_make {

namespace {
using logic::lang::text_of;
using logic::game::game_enum;
using logic::lang::lang_enum;

constexpr int ROWS = 1;
constexpr double FIELD_WIDTH = 320;
// The form keeps room for a title left of its strip; the nickname has none.
constexpr double FORM_STRIP_X = 189;
}  // namespace

nickname_popup::nickname_popup(std::int32_t in_caption_id)
    : account_popup(lang_enum::TXT_NICKNAME_CHANGE, ROWS, in_caption_id, true, true) {}

nickname_popup::~nickname_popup() = default;

void nickname_popup::init_rows() {
    form_nickname_ = add_form("", "", false);
    // The strip, not the whole row, is centred.
    const auto strip = field_strip();
    const double strip_width = strip ? strip->width() : FIELD_WIDTH;
    form_nickname_->set_x((WIDTH - strip_width) / 2 - FORM_STRIP_X);
}

// Any script, no lower bound but one character: the entry stops at twelve.
bool nickname_popup::is_action_enabled() const {
    return form_nickname_ && form_nickname_->is_proper_input(true, false);
}

bool nickname_popup::show(const rt::payload& in_obj) {
    if (!account_popup::show(in_obj)) return false;
    awaits_answer_ = false;
    listen();
    return true;
}

void nickname_popup::listen() {
    std::weak_ptr<nickname_popup> me = self<nickname_popup>();
    auto& bus = logic::game::game_bus::getInstance();
    complete_listener_ = bus.add_listener(game_enum::EVENT_NICKNAME_CHANGE_COMPLETE, [me](rt::event&) {
        if (auto self = me.lock()) self->on_nickname_change_complete();
    });
    // The session tells a refused name with its message popup and nothing
    // else: once that message is read the player may try again.
    message_hide_listener_ = bus.add_listener(game_enum::EVENT_COMMON_POPUP_HIDE, [me](rt::event&) {
        auto self = me.lock();
        if (!self || !self->awaits_answer_) return;
        self->awaits_answer_ = false;
        self->release_click();
    });
}

bool nickname_popup::hide(bool in_use_tween) {
    if (!account_popup::hide(in_use_tween)) return false;
    complete_listener_.reset();
    message_hide_listener_.reset();
    awaits_answer_ = false;
    return true;
}

void nickname_popup::on_network_result(bool in_is_connected) {
    if (!form_nickname_) return;
    // Without a network, or in client mode (where the request queue sends
    // nothing, so the name would wait for ever), the name cannot be set:
    // the player is told that it needs the network.
    if (!in_is_connected || !conf::use_server()) {
        refuse(text_of(lang_enum::TXT_NEED_NETWORK));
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
    std::weak_ptr<nickname_popup> me = self<nickname_popup>();
    logic::Session::getInstance().show_error_popup(in_text, [me] {
        if (auto self = me.lock()) self->release_click();
    });
}

void nickname_popup::on_nickname_change_complete() {
    if (!awaits_answer_) return;
    awaits_answer_ = false;
    release_click();
    on_complete();
}

bool nickname_popup::clear() {
    complete_listener_.reset();
    message_hide_listener_.reset();
    form_nickname_.reset();
    return account_popup::clear();
}

}  // namespace ui::popups::nickname_make
