#pragma once
// What the test drivers do before a frame moves the stepped clock on. A
// request over a real socket has a silence time-out on that clock, and the
// test server's thread may not run for a while on a loaded machine: if the
// frames went on meanwhile, the request would go silent in game time only.
// So while a transfer of the process's loop still waits for a server that
// means to answer, the driver blocks on the sockets in wall time and game
// time stands still. Answers a test server holds on purpose (held_answers)
// do not stop the clock, so silence time-outs still come.
#include <chrono>

namespace kolu_test {

// How long one wait blocks for a server before the clock runs anyway.
inline constexpr std::chrono::milliseconds ANSWER_WAIT = std::chrono::seconds(10);

// Returns once every open transfer of the loop has its answer or is held;
// false when in_bound of wall time passed first. After such a give-up
// (named on standard error) it waits no more until those transfers end, so
// a peer that never answers costs one bound, not one per frame.
bool wait_for_answers(std::chrono::milliseconds in_bound = ANSWER_WAIT);

}  // namespace kolu_test
