#pragma once
// A popup's network check that heeds only its own answer. The session
// raises every check's answer to every listener, so a popup that took any
// answer would act on a check another popup asked for. Owned by the popup
// as a member; the subscription ends with it.
#include <functional>

#include "runtime/events/event_dispatcher.h"

namespace ui::popups::register_ {

class own_network_check {
public:
    using result_fn = std::function<void(bool in_is_connected)>;

    own_network_check() = default;
    own_network_check(const own_network_check&) = delete;
    own_network_check& operator=(const own_network_check&) = delete;

    // Listens from now on; in_on_result hears the answer to each own check.
    void listen(result_fn in_on_result);
    // Asks the session for the network status.
    void start();
    // Forgets a check still waiting and stops listening.
    void stop();
    bool is_pending() const { return is_pending_; }

private:
    void on_result(int in_status);

    bool is_pending_ = false;
    result_fn on_result_;
    rt::subscription listener_;
};

}  // namespace ui::popups::register_
