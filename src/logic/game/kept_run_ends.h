#pragma once
// The online run ends the server has not answered yet. Each is kept in the
// game settings store from just before its first send, with the request's
// fields (their unique_str is the run's identity, which the server books
// once) and what only the server books for the run (its gold, the
// first-three-star heart). It leaves with its answer, in the same store
// commit as that gold and heart reach the device: a kill leaves either the
// end to send or its outcome, never both or neither.
//
// While one of the player's ends waits, the server's money and heart
// answers may or may not hold that run, so the device keeps its own; once
// the end is answered the server's record is read back and taken again.
// An end the queue gave up goes again a while later within the session,
// behind no popup, and at the head of the next login, each time given up
// after a few tries: the server books it once, however late it comes.
//
// An end names its account (the request's uid) and is sent only for that
// account; another account's ends are dropped where they would be.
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
    // What the server books online for a run.
    struct rewards {
        double gold = 0;
        std::int64_t heart = 0;
    };

    // The pause before an end the queue gave up is tried again.
    static constexpr double TRY_AGAIN_MS = 30000;

    static kept_run_ends& getInstance();

    // Keeps an end about to be sent for the first time (joins an open store
    // commit, so it reaches the disk with the run's own booking).
    void keep(const rt::http_form& in_fields, rewards in_rewards);
    // Sends a run's end, given up after a few tries: in_on_give_up is told
    // then, and a kept end goes again later.
    void send(rt::http_form in_fields, std::function<void()> in_on_give_up);
    // One of the logged-in player's ends waits for its answer.
    bool any() const;
    // Drops the ends of other accounts than the player's: not this
    // player's runs to send or to carry.
    void drop_other_accounts();
    // Every end of the player sent again; in_then once each one was
    // answered or given up.
    void send_all(std::function<void()> in_then);

private:
    kept_run_ends() = default;

    // The answer to the end with that identity: its gold and heart to the
    // device and the end gone, in one commit (nothing when it went
    // already); then the server's record is read back.
    void on_answered(const std::string& in_key);
    void on_given_up();
    // The end's send is over (answered or given up): who waited is told.
    void finish(const std::string& in_key);
    void try_again_later();

    // Ends in the queue now, by identity, with who waits for their outcome.
    std::map<std::string, std::vector<std::function<void()>>> sending_;
    rt::timer_handle try_again_;
};

}  // namespace logic::game
