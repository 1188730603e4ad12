/*
 * Wraps the device extension so that callers need not know whether it could be opened. The
 * constructor settles this once, and later calls either go through to context_ or return their
 * empty result.
 */
#include "com/peko/extension.h"

#include <exception>

#include "com/peko/extension_settings.h"
#include "logic/log/log.h"

namespace com::peko {

extension::extension(rt::url_opener::spawn_fn in_spawn) {
    // A standard exception from reading the settings or opening the device is traced and stops
    // here, so the game starts anyway with context_ null.
    try {
        context_ = std::make_unique<rt::device_extension>(read_extension_settings(), std::move(in_spawn));
    } catch (const std::exception& in_error) {
        logic::log::log::getInstance().print_trace("extension", in_error.what());
        return;
    }
    status_ = context_->add_listener(rt::native_extension::STATUS_EVENT, [this](rt::event& in_status) {
        // The status code becomes the event name, so listeners subscribe to a single code.
        dispatch_event(in_status.data["code"].as_text(), in_status.data);
    });
}

std::optional<std::string> extension::get_uuid() {
    if (!context_) return std::nullopt;
    return context_->get_uuid();
}

void extension::vibrate(int in_ms) {
    if (context_) context_->vibration(in_ms);
}

bool extension::web_show(const std::string& in_address) { return context_ && context_->web_show(in_address); }

void extension::server_info(const rt::server_info_args& in_info) {
    if (context_) context_->server_info(in_info);
}

std::optional<int> extension::network_status() const {
    if (!context_) return std::nullopt;
    return context_->network_status();
}

}  // namespace com::peko
