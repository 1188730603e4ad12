#pragma once
// One online take of a reward, normal or daily, in flight at a time: the
// take buttons of both tabs are held from the request until its answer
// comes, or until a time-out on the runtime's timer, which tells the
// player with the error popup and lets them tap again (the request layer
// may still be resending behind the network popup). Each hold has its own
// number, so a late answer of a timed-out take cannot release a newer one.
#include <cstdint>
#include <optional>

#include "logic/network/packet_data.h"
#include "runtime/core/timers.h"
#include "runtime/io/http_form.h"

namespace logic::achievement {

class take_hold {
    struct guard {};

public:
    static constexpr double TIME_OUT_MS = 30000;

    explicit take_hold(guard) {}
    static take_hold& getInstance();

    // Sends a take request under a hold, ended when its answer comes and
    // before in_on_answer reads it; false, sending nothing, while another
    // is held or when the request cannot go.
    bool send(const char* in_packet, rt::http_form in_fields, network::answer_callback in_on_answer);
    bool is_held() const { return held_.has_value(); }

private:
    // The hold's number; none, changing nothing, while another is held.
    std::optional<std::uint32_t> hold();
    // Ends that hold; any other number changes nothing.
    void release(std::uint32_t in_hold);

    std::optional<std::uint32_t> held_;
    std::uint32_t last_ = 0;
    rt::timer_handle time_out_;
};

}  // namespace logic::achievement
