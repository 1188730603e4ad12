// The game server's answers, over real HTTP from a local server, through
// the request queue (deciphering, trimming, the split on "|") into the
// session's and the connect managers' answer handlers, which read them
// with the answer reader. The first byte picks the request; bit 0 of the
// second says whether the rest is enciphered as the real server does it
// (clear) or sent as it stands (set). Requests the handlers send on are
// answered with the same text. The player is logged in before each input
// and logged out after it, so no input leaves its answer behind.
#include <cstddef>
#include <cstdint>
#include <string>

#include "logic/util/util_crypt.h"
#include "support/fuzz_env.h"
#include "support/server_requests.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size) {
    using namespace kolu_fuzz::online;
    server();
    if (in_size < 2) return 0;
    log_in();

    const std::string text(kolu_fuzz::as_text(in_data + 2, in_size - 2));
    server().set_body(in_data[1] & 1 ? text : logic::util::util_crypt::getInstance().encrypt(text));
    requests()[in_data[0] % requests().size()]();
    if (!drain()) kolu_fuzz::fail("a request was never answered");
    // Requests the handlers sent meanwhile stand behind the drain's: drain
    // again until one round answers the drain alone. A chain that never
    // ends on one answer is a fault of its own.
    for (int round = 0;; ++round) {
        if (round == 8) kolu_fuzz::fail("one answer keeps sending requests");
        const std::size_t before = server().served();
        if (!drain()) kolu_fuzz::fail("a request was never answered");
        if (server().served() - before == 1) break;
    }
    kolu_fuzz::fuzz_env::reset_features();
    return 0;
}
