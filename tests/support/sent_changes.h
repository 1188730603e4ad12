#pragma once
// What the device sent the stand-in server as offline changes
// ("sync_changes_req"), in the order sent: each request's key and its
// changes, parsed (null for a text that does not parse).
#include <string>
#include <vector>

#include "runtime/codec/json_codec.h"
#include "support/game_server/game_server.h"

namespace kolu_test {

struct sent_change {
    std::string key;
    rt::json_value changes;
};

inline std::vector<sent_change> sent_changes(const game_server& in_server) {
    std::vector<sent_change> sent;
    for (const game_server_request& request : in_server.received("sync_changes_req")) {
        const rt::json_parse_result parsed = rt::json_codec::parse(request.field("changes").value_or(""));
        sent.push_back({request.field("unique_str").value_or(""), parsed.ok() ? parsed.value : rt::json_value()});
    }
    return sent;
}

}  // namespace kolu_test
