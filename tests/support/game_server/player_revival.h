#pragma once
// The revival of a lost run as a game server sells it ("revival2_req"):
// the offer's own price (the request's revival_only_cost) and each item
// bought along at the catalogue's price, charged in rubies from the
// player's record; refused ("fail") for an unknown player, a malformed
// request or too few rubies. The day's free revival is the server's to
// give, by the server's own calendar: a revival asked for free (its own
// price 0) on a day the record has booked a revival already is refused
// with "free_used", whatever the device's clock says. One revival is
// booked once per unique_str (by player_answers' keyed bookings): a resend
// is answered as the first time and charges nothing more. The items
// themselves are the client's to add (it adds them ahead and reads them
// back), so the record keeps the money only.
#include <cstdint>
#include <string>

#include "support/game_server/game_server.h"
#include "support/game_server/player_progress.h"

namespace kolu_test {

class player_revival {
public:
    // The catalogue's ruby price of a thunder, a bridge or a firework.
    static constexpr std::int64_t ITEM_PRICE = 10;

    static bool serves(const game_server_request& in_request) { return "revival2_req" == in_request.packet; }
    // The server's calendar day now, as the record keeps it.
    static std::string today();
    static std::string answer(const game_server_request& in_request, player_progress* io_progress);
};

}  // namespace kolu_test
