/*
 * Takes an id from the player and decides what to do with it. create() builds the strip, the input
 * form and, when its texture exists, the search button, whose press leads to on_search(). That
 * reads the form through search_value(), answers the player's own id or a friend's id with a
 * message popup, and hands other ids to the friend connection. The result of the request is not
 * handled here.
 */
#include "ui/popups/friend_add/layer_find.h"

#include "logic/Session.h"
#include "logic/friend/friend_connect_manager.h"
#include "logic/friend/friend_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::friend_add {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;
// The search button stands right of the id box.
constexpr double FIND_X = 516;
// A light strip under the panel, so its brown title reads on the dark popup.
constexpr double STRIP_PAD = 10, STRIP_WIDTH = 620;
constexpr unsigned FIND_TEXT_SIZE = 26;
constexpr unsigned FIND_TEXT_COLOR = 0xFFFFFF;
// The ids the game issues are the store's user ids: 15 to 19 digits.
constexpr std::size_t ID_MAX_CHARS = 19;

// Shows a text by its language id in a common popup with a single confirm button.
void tell(std::int32_t in_text) {
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        text_of(in_text), {std::make_shared<ui::popups::common::common_popup_btn_data>(
                              ui::popups::common::common_popup::BTN_CONFIRM, nullptr)});
}
}  // namespace

std::shared_ptr<layer_find> layer_find::create(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    // Building is a separate step because self() needs a shared_ptr that already owns the layer,
    // which is not yet so inside a constructor.
    auto layer = std::make_shared<layer_find>();
    layer->build(in_atlas);
    return layer;
}

void layer_find::build(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    const auto me_ptr = self<rt::container>();
    // The strip overhangs the panel by 10 at the left, top and bottom: it starts at -10, -10 and
    // is 70 + 2 * 10 = 90 high.
    img_strip_ = util::init_scale9_img_type3(me_ptr, -STRIP_PAD, -STRIP_PAD, STRIP_WIDTH, HEIGHT + 2 * STRIP_PAD);
    form_ = ui::popups::register_::input_form::create(text_of(lang_enum::TXT_FRIEND_FIND),
                                                      text_of(lang_enum::TXT_INPUT_ID),
                                                      in_atlas ? in_atlas->get_texture("find") : nullptr,
                                                      ID_MAX_CHARS);
    add_child(form_);
    const auto texture = in_atlas ? in_atlas->get_texture("btn_find") : nullptr;
    // Without an atlas or the button's texture the panel keeps its form but has no search button,
    // so users of search_button() must expect null.
    if (!texture) return;
    // The layer owns the button and the button owns the callback, so a shared pointer in the
    // callback would keep all of them alive for good.
    std::weak_ptr<layer_find> me = self<layer_find>();
    btn_find_ = util::init_text_btn(
        me_ptr, texture,
        [me](rt::event&) {
            if (auto layer = me.lock()) layer->on_search();
        },
        text_of(lang_enum::TXT_SEARCH), FIND_X, 0, 0, 0, texture->width(), texture->height(), FIND_TEXT_SIZE,
        FIND_TEXT_COLOR);
    if (btn_find_) btn_find_->set_v_align(rt::v_align::center);
}

void layer_find::init_text_write() {
    if (form_) form_->init_text_write(false);
}

void layer_find::set_visible_text_write(bool in_visible) {
    if (form_) form_->set_visible_text_write(in_visible);
}

std::string layer_find::search_value() const {
    const std::string value = form_ ? form_->text() : std::string();
    // The form's text may be the prompt itself, which must not be searched for. The comparison
    // uses the same language text that build() gave the form.
    return value == text_of(lang_enum::TXT_INPUT_ID) ? std::string() : value;
}

// Every press asks again; offline nobody can be found.
void layer_find::on_search() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    const std::string value = search_value();
    if (value.empty()) return;
    // The two local answers come before the login check, so they work offline too. An id that
    // passes both is sent only when logged in; otherwise the press ends without a message.
    if (value == logic::user::user_data::getInstance().uid()) {
        tell(lang_enum::TXT_IS_ME);
        return;
    }
    if (logic::friend_::friend_manager::getInstance().get_friend(value)) {
        tell(lang_enum::TXT_ALREADY_FRIEND);
        return;
    }
    if (logic::Session::getInstance().did_login()) logic::friend_::friend_connect_manager::getInstance().send_find_req(value);
}

void layer_find::clear() {
    img_strip_ = util::clear_scale9_img(img_strip_, false);
    if (form_) {
        form_->clear();
        form_->remove_from_parent();
    }
    // With form_ null the text-entry methods do nothing and search_value() returns an empty
    // string, so calls after clear() are harmless.
    form_.reset();
    btn_find_ = util::clear_text_btn(btn_find_);
}

}  // namespace ui::popups::friend_add
