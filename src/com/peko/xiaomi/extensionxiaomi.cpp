/*
 * Forwards logins and payments to the store extension and raises its statuses again as events
 * named by their code. Answers arrive through those events, not as return values.
 */
#include "com/peko/xiaomi/extensionxiaomi.h"

#include <exception>

#include "com/peko/extension_settings.h"
#include "logic/log/log.h"

namespace com::peko::xiaomi {

extensionxiaomi::extensionxiaomi() {
    // After a failure here context_ stays null, so init() and buy() do nothing and no answer event
    // follows.
    try {
        context_ = std::make_unique<rt::store_extension>(read_extension_settings());
    } catch (const std::exception& in_error) {
        logic::log::log::getInstance().print_trace("extensionxiaomi", in_error.what());
        return;
    }
    status_ = context_->add_listener(rt::native_extension::STATUS_EVENT, [this](rt::event& in_status) {
        dispatch_event(in_status.data["code"].as_text(), in_status.data);
    });
}

void extensionxiaomi::init(const std::string& in_app_id, const std::string& in_app_key, bool in_debug) {
    if (context_) context_->init(in_app_id, in_app_key, in_debug);
}

void extensionxiaomi::buy(const std::string& in_user_info, const std::string& in_product_code, unsigned in_amount) {
    if (context_) context_->buy(in_user_info, in_product_code, static_cast<int>(in_amount));
}

}  // namespace com::peko::xiaomi
