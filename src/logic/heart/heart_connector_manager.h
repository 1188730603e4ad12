#pragma once
// The heart requests: reading the server's record (counted in the
// player's-data batch after a login, and sent whenever something may have
// changed the hearts, and after an offline change went up). Offline the
// record is worked out on the device instead of being read.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logic/game/record_merge.h"
#include "runtime/core/loop.h"

namespace logic::heart {

class heart_connector_manager {
public:
    static heart_connector_manager& getInstance();

    heart_connector_manager(const heart_connector_manager&) = delete;
    heart_connector_manager& operator=(const heart_connector_manager&) = delete;

    // Online "update_heart_req", whose answer replaces the record; offline
    // the local regeneration. in_then follows either, or the decision not
    // to ask a stale record again.
    void send_update_heart_req(std::function<void()> in_then = {});
    // "heart_send_req": a heart from the player to the receiver, online and
    // offline alike (offline the request layer sends nothing). The answer
    // starts the friend's 24-hour wait and tells the player how it went.
    // False, nothing queued, while server use is off.
    bool send_heart_req(const std::string& in_receiver);
    // The hearts as an offline change names them: the count, the slots (a
    // best) and the device's own count beside a change (the server holds
    // the sum to a full set of slots, or to either side's count above it).
    static const game::record_merge::rules& heart_rules();
    static game::record_merge::table hearts_held();

private:
    heart_connector_manager() = default;

    // Which update answer is being applied: a stale record is asked for
    // again at once only once in a row, so a server whose record stays
    // stale is not asked without end.
    enum class applying { none, answer, reask_answer };

    void send_update(bool in_is_reask, std::function<void()> in_then);
    void on_heart_send_ans(const std::vector<std::string>& in_answer);
    void on_update_heart_ans(const std::vector<std::string>& in_answer, bool in_is_reask);

    applying applying_ = applying::none;
};

}  // namespace logic::heart
