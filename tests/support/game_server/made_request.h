#pragma once
// A request as the stand-in server reads one off the wire, made by a test
// that asks the players' record directly.
#include <string>
#include <utility>
#include <vector>

#include "support/game_server/game_server.h"

namespace kolu_test {

inline game_server_request made_request(std::string in_packet, std::vector<std::pair<std::string, std::string>> in_fields) {
    game_server_request made;
    made.packet = std::move(in_packet);
    made.fields = std::move(in_fields);
    return made;
}

}  // namespace kolu_test
