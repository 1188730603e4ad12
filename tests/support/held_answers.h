#pragma once
// The answers this process's test servers keep back on purpose: a request
// held until the test releases it, a server scripted to stay silent. The
// frame helpers wait in wall time for a transfer whose server means to
// answer, and let the stepped clock run when every open transfer is one of
// these, so a silence time-out still comes. Header-only, one count for the
// whole test program.
#include <atomic>
#include <cstddef>

namespace kolu_test {

class held_answers {
public:
    static std::size_t count() { return held().load(); }
    // A request begins to wait for its release.
    static void hold() { ++held(); }
    // That many held requests are released (they may answer from now on).
    static void release(std::size_t in_count) { held() -= in_count; }

private:
    static std::atomic<std::size_t>& held() {
        static std::atomic<std::size_t> count{0};
        return count;
    }
};

}  // namespace kolu_test
