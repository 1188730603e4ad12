#pragma once
// The message box's link to the game server: the whole box, the counts
// alone, one take, and the upload of the box after offline play. Offline a
// take is applied on the device: the message leaves the box (saved) in the
// same step that pays it, so a restart can never take it twice.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "loading/loading_hold.h"

namespace logic::message {

class connect_manager {
    struct guard {};

public:
    // Take answer codes.
    static constexpr std::int64_t TAKE_OK = 1;
    static constexpr std::int64_t TAKE_HEART_FULL = 2;

    explicit connect_manager(guard) {}
    static connect_manager& getInstance();

    // False when not logged in (then there is nothing to wait for: the box
    // counts as fetched). The answer takes the server's box; in_then
    // follows it, whatever it held.
    bool send_get_message_req(std::function<void()> in_then = {});
    void send_get_message_count_req();
    // Takes the message of that index and sender.
    void send_take_message_req(std::uint32_t in_index, const std::string& in_sender);
    bool reset();
    bool is_received_get_packet() const { return is_received_get_packet_; }

    // Applied answers, public so that answers that carry messages can be
    // fed in by the features that get them.
    void on_get_message_ans(const std::vector<std::string>& in_answer);
    void on_get_message_count_ans(const std::vector<std::string>& in_answer);

private:
    void on_take_message_ans(const std::vector<std::string>& in_answer);
    void take_local(std::uint32_t in_index);
    // Deletes the message and hands the reward on; nothing for a type or
    // count of -1.
    void take_result(const std::string& in_sender, std::int64_t in_index, std::int64_t in_type, std::int64_t in_count);
    // A card goes to the card shop's pick, any other reward to its refresh
    // and toast.
    void hand_on(const std::string& in_sender, std::uint32_t in_type, std::int64_t in_count);

    bool is_received_get_packet_ = false;
    loading::loading_hold take_circle_;
};

}  // namespace logic::message
