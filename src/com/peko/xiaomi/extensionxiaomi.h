#pragma once
// The store extension: the store login and cash payments. Every status the
// extension raises ("login_ans", "buy_ans") is raised again here under its
// code, with code and level kept. When the extension cannot be opened,
// every call does nothing.
#include <memory>
#include <string>

#include "runtime/device/store_extension.h"
#include "runtime/events/event_dispatcher.h"

namespace com::peko::xiaomi {

class extensionxiaomi : public rt::event_dispatcher {
public:
    static constexpr const char* EXTENSION_ID = "com.peko.xiaomi.extensionxiaomi";

    extensionxiaomi();
    extensionxiaomi(const extensionxiaomi&) = delete;
    extensionxiaomi& operator=(const extensionxiaomi&) = delete;

    // The login answer follows as "login_ans".
    void init(const std::string& in_app_id, const std::string& in_app_key, bool in_debug);
    // The payment's answer follows as "buy_ans".
    void buy(const std::string& in_user_info, const std::string& in_product_code, unsigned in_amount);

private:
    std::unique_ptr<rt::store_extension> context_;
    rt::subscription status_;
};

}  // namespace com::peko::xiaomi
