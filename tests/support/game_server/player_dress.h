#pragma once
// The costume sets as a game server keeps them for each player: the sets
// owned with their experience, the worn one (the progress record's
// full_set and full_set_exp, which runs and my-info use), the owned-set
// list the basic-info batch reads, the equip request, and the purchase of
// a set (goods 100 to 107: rubies for the even ids, gold for the odd ones)
// charged from the record's money and worn at once. A set already owned is
// not sold again ("fail"). An offline change's sets reach the record
// through player_changes.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "support/game_server/game_server.h"
#include "support/game_server/player_progress.h"

namespace kolu_test {

class player_dress {
public:
    // Whether it answers the request (buy_goods_req only for the sets' goods).
    static bool serves(const game_server_request& in_request);
    // The answer; a failure for an unknown player.
    std::string answer(const game_server_request& in_request, player_progress* io_progress);

    // The sets a player owns, by set index: their experience (set 0 is
    // always owned).
    std::map<std::int64_t, std::int64_t> owned(const std::string& in_uid) const;
    void set_owned(const std::string& in_uid, std::map<std::int64_t, std::int64_t> in_sets);
    // Purchases booked so far.
    int purchases() const;

private:
    std::string buy(const game_server_request& in_request, player_progress& io_progress);
    std::map<std::int64_t, std::int64_t>& sets_of(const std::string& in_uid);

    mutable std::mutex mutex_;
    std::map<std::string, std::map<std::int64_t, std::int64_t>> sets_;
    int purchases_ = 0;
};

}  // namespace kolu_test
