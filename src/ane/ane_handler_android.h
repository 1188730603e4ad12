#pragma once
// The bridge to the phone's native extensions: it turns the game bus's
// device events into calls of the device extension (vibration, web pages,
// the network status), opens the share menu, hands the server settings
// and the device id over at start, and starts the store on request.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ane/ane_handler_abstract.h"
#include "ane/market/market_abstract.h"
#include "com/peko/extension.h"
#include "runtime/device/share_extension.h"
#include "runtime/device/url_opener.h"
#include "runtime/events/event_dispatcher.h"

namespace ane {

class ane_handler_android : public ane_handler_abstract {
public:
    // The screenshot a share shows, written to the cache directory.
    static constexpr const char* SHARE_PICTURE_NAME = "kolukolu.jpg";
    static constexpr double SHARE_ANCHOR_X = 320;
    static constexpr double SHARE_ANCHOR_Y = 460;
    static constexpr int SHARE_DIRECTION = 15;
    // The share menu's content kind for a web page.
    static constexpr int SHARE_CONTENT_WEB_PAGE = 1;
    static constexpr const char* SERVER_INFO_PLATFORM = "apple";

    // Opens the game's first screen once the store has answered its login,
    // or at once when there is no network to reach the store.
    using open_first_screen_fn = std::function<void()>;

    // in_spawn replaces the desktop's page opener (tests); empty for the real one.
    explicit ane_handler_android(rt::url_opener::spawn_fn in_spawn = {});
    ane_handler_android(const ane_handler_android&) = delete;
    ane_handler_android& operator=(const ane_handler_android&) = delete;

    // The splash screen unless replaced.
    void set_open_first_screen(open_first_screen_fn in_open) { open_first_screen_ = std::move(in_open); }

    // The shop's cash purchases come here; nothing before the store has started.
    bool buy_cash_goods(market::market_abstract::goods_ptr in_goods);

    // None until the store has started.
    market::market_abstract* store() const { return market_.get(); }

private:
    void listen(const char* in_event, void (ane_handler_android::*in_handler)(const rt::payload& in_data));
    void send_server_info();
    void on_vibrate(const rt::payload& in_data);
    void on_show_webpage(const rt::payload& in_data);
    void on_share(const rt::payload& in_data);
    void on_network_status_check(const rt::payload& in_data);
    void on_market_sdk_init(const rt::payload& in_data);
    void on_buy_cash_item(const rt::payload& in_data);
    int network_status() const;
    // The native path of the screenshot to share; "" when none was taken.
    std::string take_share_picture(const rt::payload& in_data) const;
    void open_first_screen();

    std::unique_ptr<com::peko::extension> extension_;
    std::unique_ptr<rt::share_extension> share_;
    std::unique_ptr<market::market_abstract> market_;
    open_first_screen_fn open_first_screen_;
    std::vector<rt::subscription> bus_;
};

}  // namespace ane
