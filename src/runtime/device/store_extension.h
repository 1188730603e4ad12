#pragma once
// The desktop stand-in for the phone store's login and purchase extension.
// It answers as the store would, as the settings script it:
//   "init"  → status "login_ans", level "ok|<user id>" (a numeric id made
//             once and kept in the storage directory) or the scripted answer
//   "buy"   → status "buy_ans", level "ok|<order id>|<product code>|<count>"
//             or the scripted failure ("fail", "cancel", ...)
// One purchase runs at a time: a buy while one runs is answered "busy" and
// the running one goes on. Before "init" every call does nothing.
#include <string>

#include "runtime/device/device_settings.h"
#include "runtime/device/native_extension.h"

namespace rt {

class store_extension : public native_extension {
public:
    static constexpr const char* LOGIN_ANSWER = "login_ans";
    static constexpr const char* BUY_ANSWER = "buy_ans";
    static constexpr const char* BUSY = "busy";
    // Where the store's user id is kept in the storage directory.
    static constexpr const char* USER_RECORD = "store_user";

    explicit store_extension(device_settings in_settings);

    // "init": the app's store id and key; the key is never logged or kept.
    void init(const std::string& in_app_id, const std::string& in_app_key, bool in_debug);
    // "buy": false when nothing was started (no init, or a purchase runs).
    bool buy(const std::string& in_uid, const std::string& in_product_code, int in_count);

    bool purchase_running() const { return purchase_running_; }

private:
    device_settings settings_;
    bool initialised_ = false;
    bool purchase_running_ = false;
};

}  // namespace rt
