/*
 * The constructor registers the bus listeners, and each one passes the "data" value of its event
 * to a handler. The handlers work through extension_, share_ and market_, all owned here; market_
 * stays null until a store request finds a network. A purchase event is resolved to its goods and
 * then takes the same path as a direct buy_cash_goods() call. The first screen opens through one
 * stored callback, run either here when there is no network or by the store after its login
 * answer.
 */
#include "ane/ane_handler_android.h"

#include "ane/market/market_xiaomi.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/log/log.h"
#include "logic/shop/cash_goods/cash_goods_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/text_lookup.h"
#include "runtime/app/app.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/join_path.h"

namespace ane {

namespace {
using logic::game::game_enum;

constexpr const char* TAG = "ane_handler_android";

void trace(const std::string& in_tag, const std::string& in_text) {
    logic::log::log::getInstance().print_trace(in_tag, in_text);
}

// The outcome of a share is just traced; no game state depends on it.
rt::share_callbacks share_traces() {
    rt::share_callbacks callbacks;
    callbacks.completed = [](const std::string& in_detail) { trace("ShareComplete", "complete : " + in_detail); };
    callbacks.failed = [](const std::string& in_detail) { trace("ShareFail", "fail : " + in_detail); };
    callbacks.cancelled = [](const std::string& in_detail) { trace("ShareCancel", "cancel : " + in_detail); };
    return callbacks;
}
}  // namespace

ane_handler_android::ane_handler_android(rt::url_opener::spawn_fn in_spawn)
    : extension_(std::make_unique<com::peko::extension>(std::move(in_spawn))),
      open_first_screen_([] {
          common_lib::stage::stage_manager::getInstance()->change_stage(common_lib::stage::stage_enum::ID_SPLASH);
      }) {
    listen(game_enum::EVENT_VIBRATE, &ane_handler_android::on_vibrate);
    listen(game_enum::EVENT_SHOW_WEBPAGE, &ane_handler_android::on_show_webpage);
    listen(game_enum::EVENT_SHARE, &ane_handler_android::on_share);
    listen(game_enum::EVENT_NETWORK_STATUS_CHECK, &ane_handler_android::on_network_status_check);
    listen(game_enum::EVENT_MARKET_SDK_INIT, &ane_handler_android::on_market_sdk_init);
    listen(game_enum::EVENT_BUY_CASH_ITEM, &ane_handler_android::on_buy_cash_item);

    send_server_info();
    // Without an id from the extension, user_data keeps the device id it already has.
    if (const auto uuid = extension_->get_uuid()) logic::user::user_data::getInstance().set_device_uuid(*uuid);
    share_ = std::make_unique<rt::share_extension>(conf::share_app_key(), conf::is_debug(), share_traces());
}

// Binds a member function to a bus event. The subscription goes into bus_, so it is held as long
// as the handler itself, whose this pointer the listener captures.
void ane_handler_android::listen(const char* in_event,
                                 void (ane_handler_android::*in_handler)(const rt::payload& in_data)) {
    bus_.push_back(logic::game::game_bus::getInstance().add_listener(
        in_event, [this, in_handler](rt::event& in_event) { (this->*in_handler)(in_event.data["data"]); }));
}

// Runs once, from the constructor, so uid is whatever user_data holds before this handler has
// started a store login.
void ane_handler_android::send_server_info() {
    rt::server_info_args info;
    info.push_base = conf::gcm_url();
    info.platform = SERVER_INFO_PLATFORM;
    info.uid = logic::user::user_data::getInstance().uid();
    info.db_index = 0;
    info.debug = conf::is_debug();
    info.cipher_key = conf::CRYPTO_KEY();
    info.cipher_iv = conf::CRYPTO_IV();
    info.pay_base = conf::pay_url();
    extension_->server_info(info);
}

bool ane_handler_android::buy_cash_goods(market::market_abstract::goods_ptr in_goods) {
    return market_ && market_->buy(std::move(in_goods));
}

void ane_handler_android::on_buy_cash_item(const rt::payload& in_data) {
    // The fallback -1 and any other negative number end here, so the cast to unsigned below never
    // turns a negative type into a huge one.
    const std::int64_t goods_type = in_data["product_type"].as_int(-1);
    if (goods_type < 0) return;
    // Goods the store does not sell are dropped.
    if (auto row = logic::shop::cash_goods::cash_goods_manager::getInstance().get_data(static_cast<unsigned>(goods_type)))
        buy_cash_goods(std::move(row));
}

void ane_handler_android::on_vibrate(const rt::payload& in_data) {
    if (!logic::user::user_data::getInstance().is_enable_vibration()) return;
    // An event without a usable number vibrates for the default 300 ms.
    extension_->vibrate(static_cast<int>(in_data.as_int(com::peko::extension::DEFAULT_VIBRATION_MS)));
}

void ane_handler_android::on_show_webpage(const rt::payload& in_data) {
    const std::string& url = in_data["url"].as_text();
    if (url.empty()) return;
    // Only web pages and the store page open, whatever the address came from.
    if (!rt::url_opener::is_openable(url)) {
        trace(TAG, "web page refused: " + url);
        return;
    }
    extension_->web_show(url);
}

void ane_handler_android::on_share(const rt::payload& in_data) {
    // The fields below are read by name, so anything but a record is dropped, and nothing is
    // shared while the device extension could not be opened.
    if (!extension_->is_available() || in_data.type() != rt::payload::kind::record) return;
    rt::share_content content;
    content.title = logic::util::text_lookup::get("TXT_SERVICE_TERMS1");
    content.text = in_data["str"].as_text();
    const std::string& img_url = in_data["img_url"].as_text();
    // The picture has three cases: no address takes a screenshot, a web address is passed on as it
    // is, and any other text is traced. In the last case, or when the screenshot fails, the share
    // still goes out, with an empty image.
    if (img_url.empty())
        content.image = take_share_picture(in_data);
    else if (rt::url_opener::is_web_page(img_url))
        content.image = img_url;
    else
        trace(TAG, "the picture to share is no web address: " + img_url);
    content.site_link = logic::enums::market_url();
    content.content_kind = SHARE_CONTENT_WEB_PAGE;
    content.anchor_x = SHARE_ANCHOR_X;
    content.anchor_y = SHARE_ANCHOR_Y;
    content.direction = SHARE_DIRECTION;
    share_->share(content);
}

// Saves a screenshot under a fixed name in the cache directory, so each share uses the same path.
// Every failure returns "", which on_share passes on as no image.
std::string ane_handler_android::take_share_picture(const rt::payload& in_data) const {
    rt::app* app = rt::app::current();
    if (!app) return "";
    const double x = in_data["x"].as_real(-1);
    const double y = in_data["y"].as_real(-1);
    const double w = in_data["w"].as_real(-1);
    const double h = in_data["h"].as_real(-1);
    std::optional<rt::rect> region;
    // A missing field falls back to -1 and fails this test, leaving region empty. An origin of 0
    // is valid, but a width or height of 0 is not.
    if (x >= 0 && y >= 0 && w > 0 && h > 0) {
        // The event's rectangle is scaled by one factor on both axes: with a ratio of 2, x 10, y
        // 20, w 100, h 50 would become 20, 40, 200, 100.
        const double ratio = logic::enums::RESOLUTION_RATIO;
        region = rt::rect{x * ratio, y * ratio, w * ratio, h * ratio};
    }
    const std::filesystem::path cache = rt::file_roots::current().cache_dir();
    // This overload reports file-system errors through the code instead of throwing. The code can
    // be ignored because a directory that could not be made shows up when the picture is saved.
    std::error_code ignored;
    std::filesystem::create_directories(cache, ignored);
    const auto path = rt::join_path(cache, SHARE_PICTURE_NAME);
    // path is tested first, so neither the screenshot nor the dereference happens without a valid
    // path.
    if (!path || !rt::app::save_picture(app->screenshot(region), path->string())) {
        trace(TAG, "the screenshot to share could not be written");
        return "";
    }
    return path->string();
}

void ane_handler_android::on_network_status_check(const rt::payload&) {
    logic::game::game_bus::dispatch_event(game_enum::EVENT_NETWORK_STATUS_RESULT, network_status());
}

// A missing extension reads as 0, the same number the extension gives for no connection, so
// callers need no separate case for it.
int ane_handler_android::network_status() const { return extension_->network_status().value_or(0); }

// A request without a network creates no store, so market_ stays as it was and the next request
// goes through the same checks again.
void ane_handler_android::on_market_sdk_init(const rt::payload&) {
    // Until the store has given the player's id, a later request (the login
    // screen's retry) starts its login again, on the one store object.
    if (market_ && !logic::user::user_data::getInstance().uid().empty()) return;
    if (network_status() == game_enum::NETWORK_STATUS_NOT_CONNECT) {
        // No store login can follow, so the game opens without the store's
        // user id and plays in client mode.
        open_first_screen();
        return;
    }
    // The callback goes through open_first_screen() rather than copying the stored function, so a
    // later set_open_first_screen() also takes effect for a store that already exists.
    if (!market_) market_ = std::make_unique<market::market_xiaomi>([this] { open_first_screen(); });
    market_->init();
}

// Setting an empty function is allowed and makes this do nothing.
void ane_handler_android::open_first_screen() {
    if (open_first_screen_) open_first_screen_();
}

}  // namespace ane
