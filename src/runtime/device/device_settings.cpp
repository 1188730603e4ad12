/*
 * Starts from the default settings and overwrites a field only where the JSON holds a fitting
 * value, then derives the network status from the result.
 */
#include "runtime/device/device_settings.h"

namespace rt {

namespace {
// Leaves out_value at its default when the key is missing or holds no string; an empty string does
// replace it.
void read_text(const nlohmann::ordered_json& in_settings, const char* in_key, std::string& out_value) {
    auto it = in_settings.find(in_key);
    if (it != in_settings.end() && it->is_string()) out_value = it->get<std::string>();
}
}  // namespace

device_settings device_settings::from_json(const nlohmann::ordered_json& in_settings) {
    device_settings settings;
    if (!in_settings.is_object()) return settings;
    read_text(in_settings, "game_server", settings.game_server);
    read_text(in_settings, "store_purchase_answer", settings.store_purchase_answer);
    read_text(in_settings, "store_login_answer", settings.store_login_answer);
    auto status = in_settings.find("network_status");
    if (status != in_settings.end() && status->is_number_integer()) {
        // Checked as a long long before it is narrowed, so 4294967297 is dropped instead of
        // turning into 1.
        const auto value = status->get<long long>();
        if (value >= 0 && value <= 2) settings.network_status_override = static_cast<int>(value);
    }
    return settings;
}

int device_settings::network_status() const {
    if (network_status_override) return *network_status_override;
    return game_server.empty() ? 0 : 2;
}

}  // namespace rt
