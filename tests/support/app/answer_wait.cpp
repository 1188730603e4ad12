/*
 * Polls the sockets until the loop has no more unanswered transfers than there are held answers,
 * and keeps a time-out in gave_up so that later calls return at once.
 */
#include "support/app/answer_wait.h"

#include <iostream>

#include "runtime/core/loop.h"
#include "runtime/io/http_multi.h"
#include "support/held_answers.h"

namespace kolu_test {

namespace {

// Set by a give-up; cleared once the transfers waited for have ended.
bool gave_up = false;

// Only the numbers are compared: with two answers held, any two unanswered transfers pass.
bool all_answered(rt::loop& in_loop) { return rt::http_multi::unanswered_on(in_loop) <= held_answers::count(); }

}  // namespace

bool wait_for_answers(std::chrono::milliseconds in_bound) {
    rt::loop& loop = rt::loop::current();
    if (all_answered(loop)) {
        gave_up = false;
        return true;
    }
    if (gave_up) return false;
    const auto deadline = std::chrono::steady_clock::now() + in_bound;
    while (!all_answered(loop)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            gave_up = true;
            std::cerr << "wait_for_answers: a server left a request unanswered for " << in_bound.count()
                      << " ms of wall time; the clock runs on\n";
            return false;
        }
        // Short slices bring the loop back to check the deadline even when no socket stirs.
        rt::http_multi::wait_on(loop, std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace kolu_test
