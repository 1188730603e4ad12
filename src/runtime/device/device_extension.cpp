/*
 * Answers device requests on the desktop: the uuid comes from a stored identity, web addresses go
 * to opener_, and vibration, server info and notifications are only written to the log. get_uuid()
 * and web_show() return their result and also pass it to raise_status_later() as a name, a bar and
 * the outcome.
 */
#include "runtime/device/device_extension.h"

#include <cstdio>

#include "runtime/core/random.h"
#include "runtime/device/device_log.h"
#include "runtime/device/stored_identity.h"

namespace rt {

namespace {
constexpr std::size_t UUID_LENGTH = 36;

bool is_dash_position(std::size_t in_i) { return in_i == 8 || in_i == 13 || in_i == 18 || in_i == 23; }

// A random (version 4) UUID in its usual text form.
std::string make_uuid() {
    // The masks fix the version and variant bits: the third group always starts with 4, and the
    // fourth with 8, 9, a or b.
    const std::uint64_t high = (random::entropy_u64() & ~0xF000ull) | 0x4000ull;
    const std::uint64_t low = (random::entropy_u64() & ~(0x3ull << 62)) | (0x2ull << 62);
    char text[UUID_LENGTH + 1];
    std::snprintf(text, sizeof text, "%08llx-%04llx-%04llx-%04llx-%012llx",
                  static_cast<unsigned long long>(high >> 32), static_cast<unsigned long long>((high >> 16) & 0xFFFF),
                  static_cast<unsigned long long>(high & 0xFFFF), static_cast<unsigned long long>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

// Accepts the lower-case form that make_uuid() prints; upper-case digits are refused, and the
// version and variant digits are not checked.
bool is_uuid(std::string_view in_text) {
    if (in_text.size() != UUID_LENGTH) return false;
    for (std::size_t i = 0; i < in_text.size(); ++i) {
        const char c = in_text[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (is_dash_position(i) ? c != '-' : !hex) return false;
    }
    return true;
}
}  // namespace

device_extension::device_extension(device_settings in_settings) : settings_(std::move(in_settings)) {}

device_extension::device_extension(device_settings in_settings, url_opener::spawn_fn in_spawn)
    : settings_(std::move(in_settings)), opener_(std::move(in_spawn)) {}

std::optional<std::string> device_extension::get_uuid() {
    // The identity is kept in uuid_ after the first success. While it is empty each call tries
    // again, and the status then carries nothing after the bar.
    if (!uuid_) uuid_ = load_or_make_identity({ID_RECORD, "uuid", make_uuid, is_uuid});
    raise_status_later(RESULT_CODE, std::string("get_uuid|") + uuid_.value_or(""));
    return uuid_;
}

void device_extension::vibration(int in_ms) { device_log::write("vibration " + std::to_string(in_ms) + " ms"); }

bool device_extension::web_show(const std::string& in_address) {
    // The status repeats the returned value, so a caller may use either one.
    const bool opened = opener_.open(in_address);
    raise_status_later(RESULT_CODE, opened ? "web_show|ok" : "web_show|refused");
    return opened;
}

void device_extension::server_info(const server_info_args& in_info) {
    // Nothing to configure on the desktop, and the values must not leave this call.
    device_log::write("server_info received");
}

void device_extension::schedule_notification(const std::string& in_title, const std::string& in_message,
                                             int in_seconds) {
    device_log::write("notification in " + std::to_string(in_seconds) + " s: " + in_title + " / " + in_message);
}

void device_extension::cancel_notifications() { device_log::write("notifications cancelled"); }

}  // namespace rt
