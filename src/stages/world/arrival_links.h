#pragma once
// The features the world screen calls on arrival, each a link that reports
// whether it opened something the screen must wait for: the notice,
// attendance and login-offer links of the arrival chain with its tail, and
// the after-game popups. A feature takes its place when it is built and
// gives it up with the handle; a place nobody holds reports false, so the
// chain passes on as with a feature that has nothing to show. The three
// once-per-process marks of the chain live here too, so they outlast the
// screen, which is rebuilt on every arrival.
#include <array>
#include <cstddef>
#include <functional>

#include "runtime/core/liveness.h"
#include "runtime/core/loop.h"

namespace stages::world {

class arrival_links {
public:
    enum class link : std::size_t {
        notice,              // the day's notice (sends its request)
        attendance,          // the attendance request
        login_package,       // the package offers due at login
        survival_prev_info,  // last week's league result
        achievement_alarm,   // the achievement alarm
        game_package,        // the package offers due after a game
        survival_first_open, // the notice that survival is open
        card_suggest,        // the card suggestion
        count
    };
    using link_fn = std::function<bool()>;

    static arrival_links& getInstance();

    [[nodiscard]] rt::hook_handle set_link(link in_link, link_fn in_fn);
    // The link's answer; false when no feature holds it.
    bool call(link in_link) const;

    bool did_send_notice_req = false;
    bool did_send_attendence_req = false;
    bool did_show_package_popup_when_login = false;

private:
    arrival_links() = default;

    struct slot {
        link_fn fn;
        rt::liveness_watch registration;
    };
    std::array<slot, static_cast<std::size_t>(link::count)> slots_{};
};

}  // namespace stages::world
