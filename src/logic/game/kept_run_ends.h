#pragma once
// The online run's requests the server has not answered yet: its end and
// the tickets it picked up. Each is kept in the game settings store from
// just before its first send, with its packet and fields (their unique_str
// is the request's identity, which the server books once) and what only
// the server books for the run (the end's gold and first-three-star heart,
// the tickets). It is sent only once that store commit is on disk, however
// deep the group the run was booked in, and leaves with its answer in the
// same store commit as the answer reaches the device: a kill leaves either
// the request to send or its outcome, never both or neither.
//
// While one of the player's ends waits, the server's money and heart
// answers may or may not hold that run, so the device keeps its own; once
// the end is answered the server's record is read back and taken again.
// A request the queue gave up goes again a while later within the
// session, behind no popup, and at the head of the next login, each time
// given up after a few tries: the server books it once, however late it
// comes.
//
// A request names its account (its uid) and is sent only for that
// account; another account's are dropped where they would be.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/timers.h"
#include "runtime/io/http_form.h"

namespace logic::game {

class kept_run_ends {
public:
    // What the server books online for a run's request.
    struct rewards {
        double gold = 0;
        std::int64_t heart = 0;
    };

    // The pause before an end the queue gave up is tried again.
    static constexpr double TRY_AGAIN_MS = 30000;

    static kept_run_ends& getInstance();

    // Keeps a request of the run ("game_end_req" or "ticket_add_req", with
    // its unique_str) about to be sent for the first time, joining an open
    // store commit so that it reaches the disk with the run's own booking,
    // and sends it (see send).
    void keep_and_send(const char* in_packet, rt::http_form in_fields, rewards in_rewards,
                       std::function<void()> in_on_give_up);
    // Sends a run's request in its place in the queue, out once what is
    // flushed so far is on disk (http_connect::send_kept), given up after a
    // few tries: in_on_give_up is told then, and a kept request goes again
    // later.
    void send(const char* in_packet, rt::http_form in_fields, std::function<void()> in_on_give_up);
    // One of the logged-in player's requests waits for its answer.
    bool any() const;
    // One of the logged-in player's ends waits for its answer.
    bool any_end() const;
    // Drops the requests of other accounts than the player's: not this
    // player's runs to send.
    void drop_other_accounts();
    // Every request of the player sent again; in_then once each one was
    // answered or given up.
    void send_all(std::function<void()> in_then);

private:
    kept_run_ends() = default;

    // The answer to the request with that identity: the end's gold and
    // heart, or the server's ticket total, to the device and the request
    // gone, in one commit (nothing when it went already); after an end the
    // server's record is read back.
    void on_answered(const std::string& in_key, const std::vector<std::string>& in_answer);
    void on_given_up();
    // The end's send is over (answered or given up): who waited is told.
    void finish(const std::string& in_key);
    void try_again_later();

    // Requests in the queue now, by identity, with who waits for their outcome.
    std::map<std::string, std::vector<std::function<void()>>> sending_;
    rt::timer_handle try_again_;
};

}  // namespace logic::game
