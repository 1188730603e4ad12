#pragma once
// The game's own device extension: the device id, vibration, a web page
// over the game, the network status, and the server
// settings handed over at start. Every status the extension raises is
// raised again here under its code, with code and level kept. When the
// extension cannot be opened, every call does nothing and those with a
// result give none.
#include <memory>
#include <optional>
#include <string>

#include "runtime/device/device_extension.h"
#include "runtime/device/url_opener.h"
#include "runtime/events/event_dispatcher.h"

namespace com::peko {

class extension : public rt::event_dispatcher {
public:
    static constexpr const char* EXTENSION_ID = "com.peko.extension";
    static constexpr int DEFAULT_VIBRATION_MS = 300;

    // in_spawn replaces the desktop's page opener (tests); empty for the real one.
    explicit extension(rt::url_opener::spawn_fn in_spawn = {});
    extension(const extension&) = delete;
    extension& operator=(const extension&) = delete;

    bool is_available() const { return context_ != nullptr; }

    std::optional<std::string> get_uuid();
    void vibrate(int in_ms = DEFAULT_VIBRATION_MS);
    // True when the page was handed to the device's opener.
    bool web_show(const std::string& in_address);
    void server_info(const rt::server_info_args& in_info);
    // 0 none, 1 mobile data, 2 wifi; none without the extension.
    std::optional<int> network_status() const;

private:
    std::unique_ptr<rt::device_extension> context_;
    rt::subscription status_;
};

}  // namespace com::peko
