#pragma once
// What a device did without the server ("sync_changes_req"), laid onto the
// player's record as the record stands when the change arrives: a change
// by family (JSON), each table family's rows by key with a value or null
// per column, the columns' rules the same on every server:
// - a count (money, tickets, items, card copies, experience, a goal's
//   progress) is added to the record's figure, even below nothing, which
//   stays as a debt (kept_figure.h); hearts, which refill on both sides,
//   are held to the slots or to either side's count above them, and never
//   below 0;
// - a best (stars, best scores, owned, seen, unlocked, a level opened, an
//   achievement's level) keeps the higher;
// - a choice (the worn set, the equipped cards, the survival level
//   chosen) is the device's;
// - the messages the device took leave the box, and a reward taken again
//   elsewhere comes off the change's counts; the messages it gave itself
//   join the box, marked as a device's, and those it took back leave it;
// - the daily goals count only on the server's goal day.
// Unknown families and rows of another shape are left out. The answer is
// "0|ok", then family, row key, column and shortfall for each count the
// change took below nothing; "0|fail", with nothing changed, for a change
// that is no JSON object. Booking once per key is the caller's
// (keyed_bookings).
#include <string>
#include <string_view>

#include "support/game_server/game_server.h"
#include "support/game_server/player_achievement.h"
#include "support/game_server/player_cards.h"
#include "support/game_server/player_dress.h"
#include "support/game_server/player_mailbox.h"
#include "support/game_server/player_progress.h"
#include "support/game_server/player_shop.h"
#include "support/game_server/player_survival.h"

namespace kolu_test {

class player_changes {
public:
    // The parts of the server's record a change reaches, for the request's player.
    struct records {
        player_progress& progress;
        player_mailbox& mailbox;
        player_shop& shop;
        player_cards& cards;
        player_dress& dress;
        player_survival& survival;
        player_achievement& achievements;
    };

    static bool serves(std::string_view in_packet) { return "sync_changes_req" == in_packet; }
    static std::string answer(const game_server_request& in_request, const records& io_records);
};

}  // namespace kolu_test
