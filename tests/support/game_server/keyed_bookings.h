#pragma once
// One booking per purchase or paid action, as the accounts' server keeps
// it: the first answer to each player's "unique_str" on a keyed packet
// (shop goods, roulette spins, message takes, stage passes and helps,
// world unlocks, survival levels, a device's offline change) is kept,
// and a request that
// comes again with that key (a resend after a lost answer) gets the same
// answer and books nothing. A request without a key is booked every time.
#include <functional>
#include <map>
#include <string>

#include "support/game_server/game_server.h"

namespace kolu_test {

class keyed_bookings {
public:
    // Whether the packet is one booked once per key.
    static bool keyed(const game_server_request& in_request);
    // The first answer to the request's player and key; in_book answers
    // (and books) a request not seen before.
    std::string answer(const game_server_request& in_request, const std::function<std::string()>& in_book);

private:
    std::map<std::string, std::string> answered_;
};

}  // namespace kolu_test
