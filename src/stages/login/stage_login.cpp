/*
 * Carries the login screen from its pictures to the start of the session. init() gets the atlas,
 * build() makes the children hidden apart from the backdrop, and show() attaches the listeners and
 * fades in. A press of start sets state_ and asks for a network check, whose answer leads through
 * on_network_result() to start_loading(), at once or after a further confirmation. Two members
 * guard the flow: state_ tells whether a network answer belongs to this screen, and
 * did_start_loading_ keeps the loading from starting twice and start from reappearing over a
 * running gauge. hide() drops the listeners before fading out, and clear() then releases what
 * build() made.
 */
#include "stages/login/stage_login.h"

#include "common_lib/file_loader/texture_atlas_loader.h"
#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "runtime/device/device_log.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "sound/SoundManager.h"
#include "stages/login/loading_gauge.h"
#include "stages/login/login_msg.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/popups/common/question.h"
#include "ui/tween/tween_alpha.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"
#include "ui/util/scale9_btn.h"

namespace stages::login {

namespace {

using logic::game::game_enum;
using logic::lang::lang_enum;

// Both offsets count up from the bottom edge. The button spans 150 to 150 + 110 = 260 above it and
// the gauge begins at 200, so the two overlap: make_ready() hides the gauge before showing start,
// and start_loading() hides start before running the gauge.
constexpr double GAUGE_TOP_FROM_BOTTOM = 200;
constexpr double START_BOTTOM_FROM_BOTTOM = 150;
constexpr double START_WIDTH = 283;
constexpr double START_HEIGHT = 110;

using logic::lang::text_of;

// The registry the game manager hands out, reached without waking the
// manager, so a screen made before start-up has none of its side effects.
rt::asset_registry* registry() { return &rt::asset_registry::main(); }

}  // namespace

void stage_login::install() {
    using common_lib::stage::stage_enum;
    common_lib::stage::stage_manager::getInstance()->add_screen(stage_enum::ID_LOGIN,
                                                                [] { return std::make_shared<stage_login>(); });
}

stage_login::stage_login() = default;

stage_login::~stage_login() = default;

// Takes one of two routes to build(): an atlas already in the registry is used after a 1 ms timer,
// otherwise the three login files are loaded first.
void stage_login::init() {
    ui::util::gpu::util::set_origin_scale3(this);
    // The backdrop is decoded off the loop while the build waits a turn.
    common_lib::image::image_manager::getInstance().prepare_texture("loading");
    std::weak_ptr<stage_login> me = self<stage_login>();
    if (rt::asset_registry* assets = registry()) {
        if (auto shared = assets->get_atlas(ATLAS_NAME)) {
            // The lambda holds its own reference to the atlas, so the pictures stay alive until
            // the build even if the registry lets go of them.
            build_timer_ = rt::loop::current().call_after_ms(1, [this, shared] { build(shared); });
            return;
        }
    }
    const std::string base = conf::baseurl() + logic::enums::IMG_BASE_PATH + "login/";
    common_lib::file_loader::texture_atlas_loader::getInstance().load(
        base + "login.xml", base + "login.png", base + "login.atf", [me](std::shared_ptr<rt::texture_atlas> in_atlas) {
            // The load can finish after the screen is gone. The weak pointer then gives nothing,
            // and the atlas is neither registered nor built from.
            auto self = me.lock();
            if (!self) return;
            if (!in_atlas) {
                // build() is skipped here, so complete_load() is not reached from this route and
                // the gauge, button and panel pointers stay null, which is why other methods test
                // them.
                self->report_broken_install();
                return;
            }
            // Registering the atlas lets a later init() take the short route, until clear()
            // removes it again.
            if (rt::asset_registry* assets = registry()) assets->add_atlas(ATLAS_NAME, in_atlas);
            self->build(in_atlas);
        });
}

// Needs a non-null atlas, which both callers check, since the button's texture is read from it
// directly. Children are added from back to front: the backdrop first and the account panel last.
void stage_login::build(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    using ui::util::gpu::util;
    atlas_ = in_atlas;
    const double height = logic::enums::HEIGHT;
    const double width = logic::enums::WIDTH;

    if (auto loading = common_lib::image::image_manager::getInstance().get_texture("loading")) {
        bg_ = std::make_shared<rt::image>(loading);
        bg_->set_scale(2);
        add_child(bg_);
    }

    gauge_ = std::make_shared<loading_gauge>(atlas_);
    // Centred by halving the spare width: on a stage 768 wide the left edge would be (768 - 412) /
    // 2 = 178.
    gauge_->set_position((width - loading_gauge::WIDTH) / 2, height - GAUGE_TOP_FROM_BOTTOM);
    gauge_->set_visible(false);
    add_child(gauge_);

    auto label = std::make_shared<rt::text_field>(START_WIDTH, START_HEIGHT, text_of(lang_enum::TXT_GAME_START),
                                                  common_lib::font::font_finder::getInstance().title_font_gpu(), 40,
                                                  0xFFFFFF);
    label->set_h_align(rt::h_align::center);
    label->set_v_align(rt::v_align::center);
    btn_start_ = util::init_scale9_btn(
        self<rt::container>(), atlas_->get_texture("btn_login2"), nullptr,
        nullptr, [this](rt::event&) { press_start(); }, (width - START_WIDTH) / 2,
        height - START_BOTTOM_FROM_BOTTOM - START_HEIGHT, START_WIDTH, START_HEIGHT, 50, 40, 233, 70, label);
    if (btn_start_) btn_start_->set_visible(false);

    msg_ = std::make_shared<login_msg>(atlas_);
    msg_->set_position((width - login_msg::WIDTH) / 2, (height - login_msg::HEIGHT) / 2);
    msg_->set_visible(false);
    add_child(msg_);

    // Comes last, so the screen counts as loaded only once its children exist.
    complete_load();
}

void stage_login::show() {
    // While this answers true the call ends here, with no listeners attached and no fade begun.
    if (check_loading()) return;
    subscribe();
    logic::user::save_data::getInstance().load();
    // A screen shown again must be able to load again; left true, this would make make_ready() and
    // start_loading() return at once.
    did_start_loading_ = false;
    logic::enums::IS_GUEST = false;
    set_visible(true);
    set_alpha(0);
    fade_ = std::make_shared<ui::tween::tween_alpha>(shared_from_this(), FADE_IN_SECONDS);
    fade_->start_show([this] { on_faded_in(); });
}

void stage_login::subscribe() {
    // Emptying the list first leaves one set of subscriptions however often the screen is shown.
    // The Session listeners below go into the same list, so hide() drops them together with the
    // bus ones.
    listeners_.clear();
    rt::event_dispatcher& bus = logic::game::game_bus::getInstance();
    auto on = [&](const char* in_name, std::function<void(rt::event&)> in_fn) {
        listeners_.push_back(bus.add_listener(in_name, std::move(in_fn)));
    };
    on(game_enum::EVENT_COMPLETE_UPDATE_DATA, [this](rt::event&) {
        logic::game::game_manager::getInstance().dispatch_debug_msg("complete update data");
        make_ready();
    });
    on(game_enum::EVENT_SHOW_LOGIN_BTN, [this](rt::event&) { make_ready(); });
    on(game_enum::EVENT_TOUCH_BACK_BTN, [](rt::event&) { ui::popup::gpu::popup_manager::getInstance().answer_back_key(); });
    on(game_enum::EVENT_NETWORK_STATUS_RESULT,
       [this](rt::event& in_event) { on_network_result(static_cast<int>(in_event.data["data"].as_int(0))); });
    on(game_enum::EVENT_START_CLIENT_MODE, [this](rt::event&) {
        press_start_button();
        // on_network_result() ignores answers in any other state, so this has to be set before the
        // made-up "not connected" answer is passed in. No real network check is made on this path.
        state_ = STATE_GAME_START;
        on_network_result(game_enum::NETWORK_STATUS_NOT_CONNECT);
    });
    // Goes straight to loading with the server on, without a network check or a change of state_.
    on(game_enum::EVENT_START_SERVER_MODE, [this](rt::event&) {
        conf::set_use_server(true);
        start_loading();
    });
    on(game_enum::EVENT_AGREE_SERVICE_TERMS, [this](rt::event&) { agree_and_press_start(); });
    on(game_enum::EVENT_MARKET_SDK_LOGIN_OK, [this](rt::event&) { agree_and_press_start(); });
    on(game_enum::EVENT_LOADING_GAUGE_PAUSE, [this](rt::event&) {
        if (gauge_) gauge_->pause();
    });
    on(game_enum::EVENT_LOADING_GAUGE_RESUME, [this](rt::event&) {
        if (gauge_) gauge_->resume();
    });
    listeners_.push_back(logic::Session::getInstance().add_listener(logic::Session::EVENT_NEXT_STATE_AFTER_SERVER_CHECK,
                                                                    [this](rt::event&) { make_ready(); }));
    listeners_.push_back(logic::Session::getInstance().add_listener(logic::Session::EVENT_LOGIN_FAILED,
                                                                    [this](rt::event&) { offer_start_again(); }));
    listeners_.push_back(logic::Session::getInstance().add_listener(logic::Session::EVENT_NO_PLAYER_ID,
                                                                    [this](rt::event&) { offer_store_again(); }));
}

void stage_login::offer_store_again() {
    // Online play needs the player id the store login gives. Without it the
    // player may ask the store again (its answer opens the game anew) or
    // play in client mode, as the network-mode choice offers.
    offer_start_again();
    using ui::popups::common::common_popup;
    using ui::popups::common::common_popup_btn_data;
    // The call above has already lowered did_start_loading_. Without that, choosing client mode
    // here would end at the guard in start_loading().
    ui::popups::common::show_question(
        text_of(lang_enum::TXT_STORE_LOGIN_FAIL),
        [] { logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_MARKET_SDK_INIT); },
        [this] { start_client_mode(); });
}

void stage_login::offer_start_again() {
    // The server refused the login and the player has confirmed the message:
    // the loading stops where it was and start can be pressed again.
    start_timer_ = {};
    // Must be lowered before make_ready(), which does nothing while it is true.
    did_start_loading_ = false;
    state_ = STATE_NONE;
    make_ready();
}

// On phones start stays hidden behind the running gauge until an event such as
// EVENT_COMPLETE_UPDATE_DATA calls make_ready(). Elsewhere there is no update step and start
// appears at once.
void stage_login::on_faded_in() {
    if (conf::is_mobile()) {
        if (btn_start_) btn_start_->set_visible(false);
        if (gauge_) gauge_->start();
        logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_UPDATE_DATA);
        return;
    }
    make_ready();
}

// Reached from the fade-in, from bus and Session events and from offer_start_again(). Once loading
// has begun a late event changes nothing, so the gauge is not hidden halfway.
void stage_login::make_ready() {
    if (did_start_loading_) return;
    if (gauge_) gauge_->hide();
    if (btn_start_) btn_start_->set_visible(true);
}

void stage_login::press_start_button() {
    if (btn_start_) {
        btn_start_->set_visible(false);
        ui::tween::tween_button_manager::getInstance().add(btn_start_);
    }
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

void stage_login::press_start() {
    press_start_button();
    if (msg_) msg_->set_visible(false);
    // Set before the check is asked for, so that even an answer arriving during the call is
    // accepted.
    state_ = STATE_GAME_START;
    logic::Session::getInstance().network_status_check();
}

void stage_login::on_network_result(int in_status) {
    // The nickname and account popups check the network too; their answers
    // reach this screen as well and mean nothing to it.
    if (STATE_GAME_START != state_) return;
    // Without a game server to talk to, a connection is of no use: play offline.
    if (conf::game_server_address().empty()) in_status = game_enum::NETWORK_STATUS_NOT_CONNECT;
    if (game_enum::NETWORK_STATUS_NOT_CONNECT == in_status) {
        // The press is now answered; a second network result finds STATE_NONE and is ignored.
        state_ = STATE_NONE;
        if (!logic::user::user_data::getInstance().did_accept_terms_and_services()) {
            start_client_mode();
            return;
        }
        ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
            text_of(lang_enum::TXT_CONFIRM), text_of(lang_enum::TXT_START_OFFLINE_MODE), [this] { start_client_mode(); });
        // The press hid the button. Showing it again lets a player who does not confirm the popup
        // try once more; confirming hides it through start_loading().
        if (btn_start_) btn_start_->set_visible(true);
        return;
    }
    if (logic::enums::is_android()) {
        state_ = STATE_NONE;
        conf::set_use_server(true);
        start_loading();
        return;
    }
    // Other phones log in through the store first; its answer presses start again.
    logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_MARKET_SDK_LOGIN);
}

void stage_login::start_client_mode() {
    // Has to come before the loading, whose delayed callback reads this setting to choose its
    // route.
    conf::set_use_server(false);
    start_loading();
}

void stage_login::start_loading() {
    // Several routes end here, among them popup answers and bus events; only the first one starts
    // the sounds, the gauge and the timer.
    if (did_start_loading_) return;
    did_start_loading_ = true;
    if (btn_start_) btn_start_->set_visible(false);
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    popups.hide(ui::popup::gpu::popup_enums::POPUP_LOGIN_EXIST);
    popups.hide(ui::popup::gpu::popup_enums::POPUP_REGISTER);
    if (gauge_) gauge_->start();
    sound::SoundManager::getInstance().initBGM();
    sound::SoundManager::getInstance().loadGameEffect();
    // The online or offline choice is read when the timer fires, 100 ms later, not when it is set.
    // The handle is kept so that offer_start_again() and clear() can let it go.
    start_timer_ = rt::loop::current().call_after_ms(START_DELAY_MS, [] {
        if (conf::use_server()) logic::Session::getInstance().initialize();
        else logic::game::game_manager::getInstance().init_etc();
    });
}

void stage_login::agree_and_press_start() {
    // Recorded before the press, because on_network_result() reads it when there is no connection.
    logic::user::user_data::getInstance().set_did_accept_terms_and_services(true);
    press_start();
}

void stage_login::report_broken_install() {
    // The login pictures ship beside the program; without them there is no
    // start button to offer, so the player is told instead of facing a blank screen.
    rt::device_log::write("[stage_login]login atlas failed to load");
    using ui::popups::common::common_popup;
    using ui::popups::common::common_popup_btn_data;
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        text_of(lang_enum::TXT_ERROR), {std::make_shared<common_popup_btn_data>(common_popup::BTN_OK, [] {
            logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_EXIT_GAME);
        })});
}

// A screen that is not visible is left alone, so a repeated call after the fade does nothing.
void stage_login::hide() {
    if (!visible()) return;
    if (gauge_) gauge_->complete();
    // Dropped before the 2.5 second fade rather than after it, so that no event brings start back
    // on a screen that is leaving.
    listeners_.clear();
    common_lib::stage::stage_manager::getInstance()->hold_loading_circle(true);
    // An unfinished fade-in is stopped first, so that two tweens do not work on the same alpha.
    if (fade_) fade_->stop();
    fade_ = std::make_shared<ui::tween::tween_alpha>(shared_from_this(), FADE_OUT_SECONDS);
    fade_->start_hide([this] {
        set_visible(false);
        // Only a fully loaded screen is taken apart; one in another loading state keeps its
        // objects.
        if (COMPLETE_LOAD == loading_state()) clear();
    });
}

void stage_login::clear() {
    reset_load();
    start_timer_ = {};
    // The casts give the four pointers one type for the list, and the list's copies keep each
    // child alive while it is removed. An entry may be null, as the backdrop is when its texture
    // was not available.
    for (const std::shared_ptr<rt::display_object>& child :
         {std::static_pointer_cast<rt::display_object>(bg_), std::static_pointer_cast<rt::display_object>(gauge_),
          std::static_pointer_cast<rt::display_object>(btn_start_), std::static_pointer_cast<rt::display_object>(msg_)}) {
        if (child) remove_child(child.get());
    }
    if (gauge_) gauge_->clear();
    bg_.reset();
    gauge_.reset();
    btn_start_.reset();
    msg_.reset();
    // With the registry entry gone, the next init() loads the atlas files again unless something
    // else has registered the name.
    if (rt::asset_registry* assets = registry()) assets->remove_atlas(ATLAS_NAME);
    atlas_.reset();
    state_ = STATE_NONE;
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    popups.remove_item(ui::popup::gpu::popup_enums::POPUP_REGISTER);
    popups.remove_item(ui::popup::gpu::popup_enums::POPUP_LOGIN_EXIST);
}

}  // namespace stages::login
