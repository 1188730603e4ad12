#pragma once
// The help list on the game server: fetched after a login as part of the
// player's data (and after an offline change went up), each newly seen type
// sent as it is recorded.
#include <functional>

#include "logic/help/help_enum.h"
#include "runtime/core/loop.h"

namespace logic::help {

class help_connect_manager {
public:
    static help_connect_manager& getInstance();

    help_connect_manager(const help_connect_manager&) = delete;
    help_connect_manager& operator=(const help_connect_manager&) = delete;

    // Asks for the server's list, counted in the player's-data batch; its
    // answer replaces the seen list, then in_then follows, whatever it held.
    void send_get_helps(std::function<void()> in_then = {});
    // Records one seen type on the server; the answer is not read.
    void insert_state(help_type in_state);

private:
    help_connect_manager() = default;

    // One of this manager's shares of the login batches.

};

}  // namespace logic::help
