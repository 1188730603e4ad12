#pragma once
// The game online against the local answer server: the environment with
// the server as both game-server hosts, the requests whose answers the
// session and the connect managers handle, and the log-in and drain that
// frame each input of the server_answer target.
#include <functional>
#include <string>
#include <vector>

#include "support/answer_server.h"

namespace kolu_fuzz::online {

// The answer server, and the environment pointed at it, made on first use.
answer_server& server();
// Requests the answers of which go to a handler of the session or a
// connect manager, each sent as the game sends it.
const std::vector<std::function<void()>>& requests();
// Runs the loop until every request queued so far has been answered (a
// request of our own queued last is answered last); false when it never is.
bool drain();
// Logs the player in with an "ok" answer.
void log_in();

}  // namespace kolu_fuzz::online
