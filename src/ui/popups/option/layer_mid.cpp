/*
 * Builds a framed panel with a title, a nickname line and two text buttons, then keeps the
 * nickname and the login button in step with user_data and the session. create() constructs the
 * layer and runs build(), which sets the fixed texts; the changing ones wait for refresh(). A
 * press on a button leads either to the nickname popup or to a login event on the game bus, so the
 * layer carries out neither job itself. clear() hands the parts back to the helpers that made
 * them.
 */
#include "ui/popups/option/layer_mid.h"

#include "common_lib/font/font_finder.h"
#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::option {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;

constexpr std::uint32_t TITLE_COLOR = 0x6B4226;
constexpr std::uint32_t NAME_COLOR = 0x8A5A2B;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
constexpr double MARGIN_X = 30;
constexpr double TITLE_Y = 22;
constexpr double NAME_Y = 62;
constexpr double TEXT_WIDTH = 300;
constexpr double TEXT_HEIGHT = 40;
constexpr double CHANGE_Y = 34;
constexpr double LOGIN_Y = 116;
constexpr unsigned BUTTON_TEXT_SIZE = 28;

using logic::lang::text_of;
std::string body_font() { return common_lib::font::font_finder::getInstance().string_font_gpu(); }
// Answers null when there is no atlas, so callers have one check for both a missing atlas and a
// missing texture.
std::shared_ptr<rt::texture> texture_of(const std::shared_ptr<rt::texture_atlas>& in_atlas, const char* in_name) {
    return in_atlas ? in_atlas->get_texture(in_name) : nullptr;
}

std::shared_ptr<util::gpu::text_button> make_button(const std::shared_ptr<rt::container>& in_parent,
                                                    const std::shared_ptr<rt::texture>& in_texture, double in_x,
                                                    double in_y, gpu_util::click_fn in_callback) {
    if (!in_texture) return nullptr;
    // The button takes its size from the texture, so the picture sets the touch area and the
    // callers work out their positions from that same width.
    auto button = gpu_util::init_text_btn(in_parent, in_texture, std::move(in_callback), "", in_x, in_y, 0, 0,
                                          in_texture->width(), in_texture->height(), BUTTON_TEXT_SIZE, LABEL_COLOR);
    if (button) button->set_v_align(rt::v_align::center);
    return button;
}
}  // namespace

std::shared_ptr<layer_mid> layer_mid::create(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    // build() is a separate step because self() has to give out shared and weak pointers to the
    // layer, and no shared owner exists while the constructor runs.
    auto layer = std::make_shared<layer_mid>(in_atlas);
    layer->build();
    return layer;
}

void layer_mid::build() {
    const auto panel = self<rt::container>();
    img_bg_ = gpu_util::init_scale9_img_type6(panel, 0, 0, WIDTH, HEIGHT);
    txt_title_ = gpu_util::init_text(panel, MARGIN_X, TITLE_Y, TEXT_WIDTH, TEXT_HEIGHT, 30, TITLE_COLOR, body_font());
    txt_title_->set_text(text_of(lang_enum::TXT_NICKNAME));
    txt_nickname_ = gpu_util::init_text(panel, MARGIN_X, NAME_Y, TEXT_WIDTH, TEXT_HEIGHT, 28, NAME_COLOR, body_font());
    // The layer owns the buttons and the buttons own their callbacks. A strong pointer here would
    // close that circle and keep the layer alive for good.
    std::weak_ptr<layer_mid> me = self<layer_mid>();
    const auto change = texture_of(atlas_, TEXTURE_CHANGE);
    if (change) {
        // Right-aligned to the margin: a texture 120 wide would start at 508 - 30 - 120 = 358 and
        // end at 478.
        btn_change_ = make_button(panel, change, WIDTH - MARGIN_X - change->width(), CHANGE_Y, [me](rt::event&) {
            if (auto layer = me.lock()) layer->on_change();
        });
        btn_change_->set_text(text_of(lang_enum::TXT_REPLACE));
    }
    const auto login = texture_of(atlas_, TEXTURE_LOGIN);
    if (login) {
        // Centred across the panel: a texture 200 wide would start at (508 - 200) / 2 = 154.
        btn_login_ = make_button(panel, login, (WIDTH - login->width()) / 2, LOGIN_Y, [me](rt::event&) {
            if (auto layer = me.lock()) layer->on_login();
        });
        // The logged-in look is a picture of its own, not a faded button.
        btn_login_->set_alpha_when_disabled(1);
    }
}

// The popup calls this at each opening. Its name listener calls refresh_nickname() alone, so the
// login button follows the session here and nowhere else.
void layer_mid::refresh() {
    refresh_nickname();
    refresh_login_btn();
}

// The name in brackets; a player without one yet (offline) sees an empty
// line beside the change button, not a pair of empty brackets.
void layer_mid::refresh_nickname() {
    if (!txt_nickname_) return;
    const std::string& name = logic::user::user_data::getInstance().name();
    txt_nickname_->set_text(name.empty() ? std::string() : logic::lang::lang_format::fill("({0})", {name}));
}

void layer_mid::refresh_login_btn() {
    if (!btn_login_) return;
    const bool logged_in = logic::Session::getInstance().did_login();
    const auto look = texture_of(atlas_, logged_in ? TEXTURE_LOGIN_DISABLE : TEXTURE_LOGIN);
    // If the texture is missing the button keeps its former picture, but the enabled state and the
    // label below still follow the session.
    if (look) btn_login_->set_texture(look);
    btn_login_->set_enabled(!logged_in);
    btn_login_->set_text(text_of(logged_in ? lang_enum::TXT_ACCOUNT_SYNC : lang_enum::TXT_LOGIN));
}

// The nickname popup plays its own sounds.
void layer_mid::on_change() {
    ui::tween::tween_button_manager::getInstance().add(btn_change_);
    ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_NICKNAME_CHANGE);
}

void layer_mid::on_login() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    // Nothing on the panel changes here; the button turns to its logged-in look at a later
    // refresh().
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_MARKET_SDK_LOGIN);
}

void layer_mid::clear() {
    img_bg_ = gpu_util::clear_scale9_img(img_bg_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_nickname_ = gpu_util::clear_text(txt_nickname_);
    btn_change_ = gpu_util::clear_text_btn(btn_change_);
    btn_login_ = gpu_util::clear_text_btn(btn_login_);
    // Dropped last, and after it texture_of() finds no textures for this layer.
    atlas_.reset();
}

}  // namespace ui::popups::option
