#pragma once
// The desktop stand-in for the phone's device extension: a persistent
// device id, vibration, web pages, the network status, the server settings,
// local notifications and the clipboard. Calls that answer do so with a
// "status" event {code "result", level "<call>|<answer>"} in a later turn,
// besides any value they return.
#include <optional>
#include <string>

#include "runtime/device/clipboard.h"
#include "runtime/device/device_settings.h"
#include "runtime/device/native_extension.h"
#include "runtime/device/url_opener.h"

namespace rt {

// The nine values of the "server_info" call, in the order the game sends them.
struct server_info_args {
    std::string address;
    std::string push_base;
    std::string platform;
    std::string uid;
    int db_index = 0;
    bool debug = false;
    std::string cipher_key;
    std::string cipher_iv;
    std::string pay_base;
};

class device_extension : public native_extension {
public:
    static constexpr const char* RESULT_CODE = "result";
    // Where the device id is kept in the storage directory.
    static constexpr const char* ID_RECORD = "device_id";

    explicit device_extension(device_settings in_settings);
    // Web pages go to in_spawn instead of the desktop's opener (tests).
    device_extension(device_settings in_settings, url_opener::spawn_fn in_spawn);

    // "get_uuid": made once from the OS entropy source and kept in the
    // storage directory; none when it cannot be kept.
    std::optional<std::string> get_uuid();
    // "vibration": the desktop cannot vibrate, so it is logged.
    void vibration(int in_ms);
    // "web_show": http(s) pages and the store page link open; others are refused.
    bool web_show(const std::string& in_address);
    // "network_status", answered at once: 0 none, 1 mobile, 2 wifi.
    int network_status() const { return settings_.network_status(); }
    // "server_info": accepted and dropped; it carries the cipher key and
    // IV, so none of it is logged or kept.
    void server_info(const server_info_args& in_info);
    // "notification" / "noti_cancel": the desktop shows none, so logged.
    void schedule_notification(const std::string& in_title, const std::string& in_message, int in_seconds);
    void cancel_notifications();

    rt::clipboard& clipboard() { return clipboard_; }

private:
    device_settings settings_;
    url_opener opener_;
    rt::clipboard clipboard_;
    std::optional<std::string> uuid_;
};

}  // namespace rt
