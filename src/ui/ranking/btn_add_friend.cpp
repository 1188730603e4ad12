/*
 * Puts a friend request behind a question and remembers who has been sent one. A row hands in its
 * player through refresh; a click opens the question, and agreeing leads to send_request. A
 * request that went out adds the id to a set shared by these buttons, which refresh and
 * set_enabled consult before enabling anything.
 */
#include "ui/ranking/btn_add_friend.h"

#include "common_lib/owner/owners.h"
#include "logic/friend/friend_connect_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/util.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/common/question.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking {

namespace {
using ui::util::gpu::util;
}  // namespace

btn_add_friend::btn_add_friend() {
    // The callback holds a plain this, so the button must not outlive this container.
    btn_ = util::init_btn_using_texture(nullptr, util::common_texture(TEXTURE), nullptr, [this](rt::event&) { onClick(); });
    if (btn_) add_child(btn_);
}

std::set<std::string>& btn_add_friend::requested() {
    // The set belongs to the account owner and not to a button, so a row that is reused or built
    // anew still finds the earlier requests.
    return common_lib::owner::value_in<std::set<std::string>, btn_add_friend>(common_lib::owner::account());
}

void btn_add_friend::refresh(const std::string& in_uid, const std::string& in_name) {
    uid_ = in_uid;
    name_ = in_name;
    if (btn_) btn_->set_enabled(!did_send());
}

void btn_add_friend::set_enabled(bool in_enabled) {
    // The caller can disable the button freely but cannot enable it for a player already asked.
    if (btn_) btn_->set_enabled(in_enabled && !did_send());
}

void btn_add_friend::clear() {
    uid_.clear();
    name_.clear();
    btn_ = util::clear_btn(btn_);
}

void btn_add_friend::onClick() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    // A row without a player, or the player's own, plays the sound and asks nothing.
    if (uid_.empty() || uid_ == logic::user::user_data::getInstance().uid()) return;
    // The question names the player by id, as the server knows them.
    const std::string text = logic::lang::lang_format::fill(
        logic::lang::text_of(logic::lang::lang_enum::TXT_FRIEND_REQUEST_SEND),
        {logic::util::util::set_reduce_str(uid_)});
    // The question can stay open longer than the row lives; the weak pointer then turns its answer
    // into nothing.
    std::weak_ptr<btn_add_friend> me = self<btn_add_friend>();
    ui::popups::common::show_question(text, [me] {
        if (auto self = me.lock()) self->send_request();
    });
}

// Disabled only when the request went: a request refused on the device (a
// full friend list) leaves the button for another try.
void btn_add_friend::send_request() {
    if (!logic::friend_::friend_connect_manager::getInstance().send_friend_request_add_req(uid_)) return;
    requested().insert(uid_);
    if (btn_) btn_->set_enabled(false);
}

}  // namespace ui::ranking
