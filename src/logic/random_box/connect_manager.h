#pragma once
// The random-box packets. Online the server draws every box and keeps the
// pick; offline the draws are the manager's local ones. A free pick or
// re-pick carries a unique_str that stays the same on every resend, so the
// server spends one free pick for it; paid picks are the purchase of goods
// 95 and 96, whose answer sets the pick. One pick is in flight at a time:
// a second one asked for before the first one's answer is refused, and
// every answer (also a short or malformed one) frees the next.
//
// Every answer is read whole first: a short or malformed one changes
// nothing (a free pick's then raises its event with UNREAD_ANSWER).
#include <cstdint>
#include <vector>
#include <string>

namespace logic::random_box {

class connect_manager {
    struct guard {};

public:
    static constexpr std::uint32_t STATE_SEND_FREE_COUNT_REQ_NOT_SEND = 0;
    static constexpr std::uint32_t STATE_SEND_FREE_COUNT_REQ_SENDING = 1;
    static constexpr std::uint32_t STATE_SEND_FREE_COUNT_REQ_RECEIVED = 2;

    explicit connect_manager(guard) {}
    connect_manager(const connect_manager&) = delete;
    connect_manager& operator=(const connect_manager&) = delete;
    static connect_manager& getInstance();

    // Asks the server's pick (nothing is sent while server use is off). True.
    bool get_req();
    // Puts the pick in use for the survival run starting; online tells the
    // server, whose differing answer takes the box out of use. False when
    // online with no box to use (nothing sent).
    bool use_req();
    // Asks the free counts once: true while the caller is to wait for the
    // counts' event (asked now, or already under way), false when they are
    // known. Offline both are 0.
    bool get_free_count_req();
    std::uint32_t free_count_state() const { return free_count_state_; }
    // The free picks; offline the manager's local draws. False when
    // refused (a pick in flight, or the local draw's refusals).
    bool free_pick_req();
    bool free_pick_again_req();
    // The paid picks; offline the local draws.
    bool pick_req();
    bool pick_again_req();
    bool is_picking() const { return is_picking_; }

private:
    bool send_free_pick(bool in_is_again);
    void on_free_count_ans(const std::vector<std::string>& in_answer);
    void on_free_pick_ans(bool in_is_again, const std::vector<std::string>& in_answer);
    void on_get_ans(const std::vector<std::string>& in_answer);
    void on_use_ans(const std::vector<std::string>& in_answer);

    std::uint32_t free_count_state_ = STATE_SEND_FREE_COUNT_REQ_NOT_SEND;
    bool is_picking_ = false;
};

}  // namespace logic::random_box
