#pragma once
// One booking per request that spends or grants, as the accounts' server
// keeps it: the first answer to each player's key on a keyed packet is
// kept, and a request that comes again with that key (a resend after a
// lost answer, or a kept request sent again at the next login) gets the
// same answer and books nothing. A request without a key is booked every
// time. Every answer of the stand-in's records goes through one of these
// (player_answers, and the server's own hearts and items), so the table
// below is the whole of what it books once.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "support/game_server/game_server.h"

namespace kolu_test {

class keyed_bookings {
public:
    struct keyed_packet {
        std::string_view packet;
        // The field holding the key.
        std::string_view key;
    };
    // The packets booked once per key: the paid actions by their
    // "unique_str", a store order by its "order_id".
    static std::span<const keyed_packet> packets();
    // The field that keys the packet; none for a packet booked every time.
    static std::optional<std::string_view> key_field(std::string_view in_packet);
    // Whether the packet is one booked once per key.
    static bool keyed(const game_server_request& in_request);

    // The first answer to the request's player and key; in_book answers
    // (and books) a request not seen before, or none for a packet its
    // record does not serve, which books nothing.
    std::optional<std::string> answer(const game_server_request& in_request,
                                      const std::function<std::optional<std::string>()>& in_book);
    // How many requests of the packet were booked under a key.
    std::size_t booked(std::string_view in_packet) const;

private:
    std::map<std::string, std::string> answered_;
    std::map<std::string, std::size_t, std::less<>> booked_;
};

}  // namespace kolu_test
