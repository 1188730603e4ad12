/*
 * Builds a panel with two buttons, one opening customer support and one the friend request popup.
 * create makes the layer and builds it at once; each button calls its member function through a
 * weak pointer, and the popup manager does the rest. Only the friend button depends on the login
 * state, which it reads at each press.
 */
#include "ui/popups/option/layer_btm.h"

#include "common_lib/font/font_finder.h"
#include "logic/Session.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::option {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

constexpr double BUTTON_WIDTH = 226;
constexpr double BUTTON_HEIGHT = 90;
constexpr double MARGIN_X = 20;
// The captions keep clear of the buttons' rounded rims.
constexpr double LABEL_INSET = 18;
// The fixed edges of the button picture (120 by 90), in its own pixels.
constexpr double GRID_LEFT = 30, GRID_TOP = 30, GRID_RIGHT = 90, GRID_BOTTOM = 60;
constexpr double TEXT_SIZE = 28;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
// The common popup's Confirm button.
constexpr unsigned BUTTON_CONFIRM = 2;

using logic::lang::text_of;

void play_click() { sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON); }
}  // namespace

std::shared_ptr<layer_btm> layer_btm::create(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    // build takes a weak pointer to the layer, which needs a shared_ptr that already owns it, so
    // it cannot run inside the constructor.
    auto layer = std::make_shared<layer_btm>(in_atlas);
    layer->build();
    return layer;
}

void layer_btm::build() {
    const auto panel = self<rt::container>();
    img_bg_ = gpu_util::init_scale9_img_type6(panel, 0, 0, WIDTH, HEIGHT);
    const auto texture = atlas_ ? atlas_->get_texture(TEXTURE_BUTTON) : nullptr;
    // Without an atlas or the button texture the panel stays empty and both button members stay
    // null.
    if (!texture) return;
    // The layer owns the buttons and the buttons own their handlers, so a shared_ptr here would
    // keep all of them alive.
    std::weak_ptr<layer_btm> me = self<layer_btm>();
    const double y = (HEIGHT - BUTTON_HEIGHT) / 2;
    // Both buttons differ only in x, caption and the member function they call, so these are the
    // parameters.
    auto make = [&](double in_x, std::int32_t in_caption, void (layer_btm::*in_action)()) {
        // Made without a parent because the button takes it below. The caption has 226 - 36 = 190
        // to fit in, from x 18 to 208.
        auto label = gpu_util::init_text(nullptr, LABEL_INSET, 0, BUTTON_WIDTH - 2 * LABEL_INSET, BUTTON_HEIGHT, TEXT_SIZE,
                                         LABEL_COLOR,
                                         common_lib::font::font_finder::getInstance().string_font_gpu(),
                                         rt::h_align::center, rt::v_align::center);
        // One line, drawn smaller when it must, as the other captions are.
        label->set_word_wrap(false);
        label->set_text(text_of(in_caption));
        // The grid keeps 30 pixels fixed on each side of the 120 by 90 picture. At 226 by 90 only
        // the middle grows, from 60 to 166 wide, and the height is not stretched.
        return gpu_util::init_scale9_btn(
            panel, texture, nullptr, nullptr,
            [me, in_action](rt::event&) {
                if (auto layer = me.lock()) ((*layer).*in_action)();
            },
            in_x, y, BUTTON_WIDTH, BUTTON_HEIGHT, GRID_LEFT, GRID_TOP, GRID_RIGHT, GRID_BOTTOM, label);
    };
    btn_customer_ = make(MARGIN_X, lang_enum::TXT_CUSTOMER_CENTER, &layer_btm::on_customer_center);
    // Mirrors the first button: its right edge ends 20 before the panel's.
    btn_friend_ = make(WIDTH - MARGIN_X - BUTTON_WIDTH, lang_enum::TXT_FRIEND_REQUEST_ADD, &layer_btm::on_friend_request);
}

void layer_btm::on_customer_center() {
    play_click();
    ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_CUSTOMER_CENTER);
}

// Friend requests need the server; offline the player is told so instead.
void layer_btm::on_friend_request() {
    play_click();
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    if (!logic::Session::getInstance().did_login()) {
        // The Confirm button carries a null handler, as there is nothing further to do here once
        // the player has read the message.
        popups.show_common_popup(text_of(lang_enum::TXT_SERVER_NOT_CONNECT),
                                 {std::make_shared<common::common_popup_btn_data>(BUTTON_CONFIRM, nullptr)});
        return;
    }
    popups.show(popup_enums::POPUP_FRIEND_REQUEST);
}

// Also lets go of the atlas, so a build after this would give the panel without its buttons.
void layer_btm::clear() {
    img_bg_ = gpu_util::clear_scale9_img(img_bg_);
    btn_customer_ = gpu_util::clear_scale9_btn(btn_customer_);
    btn_friend_ = gpu_util::clear_scale9_btn(btn_friend_);
    atlas_.reset();
}

}  // namespace ui::popups::option
