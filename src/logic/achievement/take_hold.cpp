/*
 * Lets one reward take run at a time: send takes a numbered hold, starts its timer and passes the
 * request on, and whichever comes first of answer, failed send or time-out releases that number.
 */
#include "logic/achievement/take_hold.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/user/player_request.h"
#include "runtime/core/loop.h"

namespace logic::achievement {

take_hold& take_hold::getInstance() {
    return common_lib::owner::account().get<take_hold>([] { return std::make_unique<take_hold>(guard{}); });
}

bool take_hold::send(const char* in_packet, rt::http_form in_fields, network::answer_callback in_on_answer) {
    const auto mine = hold();
    if (!mine) return false;
    const bool sent = user::player_request::send(
        in_packet, std::move(in_fields),
        [held = *mine, on_answer = std::move(in_on_answer)](const std::vector<std::string>& in_answer) {
            // Released first, so in_on_answer can already start another take. After a time-out the
            // number no longer matches, yet on_answer still runs.
            getInstance().release(held);
            if (on_answer) on_answer(in_answer);
        });
    if (!sent) release(*mine);
    return sent;
}

std::optional<std::uint32_t> take_hold::hold() {
    if (held_) return std::nullopt;
    const std::uint32_t mine = ++last_;
    held_ = mine;
    time_out_ = rt::loop::current().call_after_ms(TIME_OUT_MS, [mine] {
        getInstance().release(mine);
        Session::getInstance().show_error_popup();
    });
    return mine;
}

void take_hold::release(std::uint32_t in_hold) {
    // An empty held_ equals no number, so a second release does nothing.
    if (held_ != in_hold) return;
    held_.reset();
    time_out_.cancel();
}

}  // namespace logic::achievement
