#pragma once
// What the device and store stand-ins answer, read from the game's settings
// file. Every key is optional:
//   "game_server"           text; non-empty means a game server is
//                           configured, so the network reads as wifi (2)
//   "network_status"        0 none, 1 mobile, 2 wifi: overrides the above
//   "store_purchase_answer" "ok" (default) answers purchases with
//                           "ok|<order details>"; any other text ("fail",
//                           "cancel", ...) is the level the store answers
//   "store_login_answer"    "ok" (default) answers the store login with
//                           "ok|<user id>"; any other text is answered as is
// A key of the wrong type or out of range is ignored.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

struct device_settings {
    static constexpr const char* ANSWER_OK = "ok";

    std::string game_server;
    std::optional<int> network_status_override;
    std::string store_purchase_answer = ANSWER_OK;
    std::string store_login_answer = ANSWER_OK;

    static device_settings from_json(const nlohmann::ordered_json& in_settings);

    // 0 none, 1 mobile, 2 wifi: the override, else wifi while a game server
    // is configured, else none (the game then plays in client mode).
    int network_status() const;
};

}  // namespace rt
