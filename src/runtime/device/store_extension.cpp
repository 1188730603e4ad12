/*
 * Plays the store's side of login and purchase from the scripted settings. init() opens the gate
 * for buy() and answers with a stored user id or the scripted text. buy() fixes its answer at the
 * time of the call, marks a purchase as running and sends the answer from a later loop turn, which
 * also clears the mark. The helpers above the class make and check the ids.
 */
#include "runtime/device/store_extension.h"

#include <cctype>
#include <cstdio>

#include "runtime/core/random.h"
#include "runtime/device/device_log.h"
#include "runtime/device/stored_identity.h"

namespace rt {

namespace {
// 18 digits: inside the 15 to 19 digits a store user id has, and small
// enough for a signed 64-bit number on the game's side.
constexpr int USER_ID_DIGITS = 18;
constexpr std::size_t MIN_USER_ID_DIGITS = 15;
constexpr std::size_t MAX_USER_ID_DIGITS = 19;

// The first digit is 1 to 9, so the id has no leading zero and passes is_user_id.
std::string make_user_id() {
    std::uint64_t entropy = random::entropy_u64();
    std::string id(1, static_cast<char>('1' + entropy % 9));
    entropy /= 9;
    for (int i = 1; i < USER_ID_DIGITS; ++i) {
        // One 64-bit value holds about 19 decimal digits. The first 16 digits of the id use up
        // most of it, so the last two, at i = 16 and 17, come from a fresh draw.
        if (i % 16 == 0) entropy = random::entropy_u64();
        id += static_cast<char>('0' + entropy % 10);
        entropy /= 10;
    }
    return id;
}

// Judges a stored id: accepts any 15 to 19 digits without a leading zero, not just the 18 that
// make_user_id writes.
bool is_user_id(std::string_view in_text) {
    if (in_text.size() < MIN_USER_ID_DIGITS || in_text.size() > MAX_USER_ID_DIGITS || in_text.front() == '0')
        return false;
    for (char c : in_text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string make_order_id() {
    // Sixteen hex digits, padded with zeros, and the closing null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(random::entropy_u64()));
    return text;
}
}  // namespace

store_extension::store_extension(device_settings in_settings) : settings_(std::move(in_settings)) {}

void store_extension::init(const std::string& in_app_id, const std::string& in_app_key, bool in_debug) {
    initialised_ = true;
    device_log::write("store init for app " + in_app_id + (in_debug ? " (debug)" : ""));
    // A scripted answer goes out as it is, and no user id is loaded or made.
    if (settings_.store_login_answer != device_settings::ANSWER_OK) {
        raise_status_later(LOGIN_ANSWER, settings_.store_login_answer);
        return;
    }
    // Without a value the id could not be stored, and the login is answered "fail".
    const auto user_id = load_or_make_identity({USER_RECORD, "uid", make_user_id, is_user_id});
    raise_status_later(LOGIN_ANSWER, user_id ? std::string("ok|") + *user_id : std::string("fail"));
}

bool store_extension::buy(const std::string& in_uid, const std::string& in_product_code, int in_count) {
    // Unlike the busy case below, this one raises no status event; the caller has only the return
    // value.
    if (!initialised_) {
        device_log::write("store buy before init: ignored");
        return false;
    }
    if (purchase_running_) {
        device_log::write("store buy of " + in_product_code + " refused: a purchase is running");
        raise_status_later(BUY_ANSWER, BUSY);
        return false;
    }
    device_log::write("store buy of " + std::to_string(in_count) + " x " + in_product_code + " for " + in_uid);
    purchase_running_ = true;
    std::string level = settings_.store_purchase_answer;
    // With order id 00000000000000ff, two of product "gem" answer "ok|00000000000000ff|gem|2".
    // Scripted failures carry no such details.
    if (level == device_settings::ANSWER_OK)
        level += "|" + make_order_id() + "|" + in_product_code + "|" + std::to_string(in_count);
    run_later([this, level = std::move(level)] {
        // Ended before the answer goes out, so a listener may buy again at once.
        purchase_running_ = false;
        dispatch_status(BUY_ANSWER, level);
    });
    return true;
}

}  // namespace rt
