#pragma once
// The invitations' link to the game server: the reward steps after login,
// the player's invite count with the list of contacts already invited, and
// an invitation sent to a contact who does not play yet (one of the
// friends' not-installed contacts). Its events are raised on the instance:
// refresh_event after the steps, the count and list, or a contact's marks
// changed; add_complete_event once an invitation went out and paid.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/events/event_dispatcher.h"

namespace logic::invite {

class connect_manager : public rt::event_dispatcher {
    struct guard {};

public:
    struct refresh_event {};
    struct add_complete_event {
        std::string uid;
    };
    // Result codes of an invitation sent.
    static constexpr std::int64_t RESULT_ADD_REQ_COOLITME = 0;
    static constexpr std::int64_t RESULT_ADD_REQ_ALREADY_GAME_USER = 1;
    static constexpr std::int64_t RESULT_ADD_REQ_OK = 2;

    explicit connect_manager(guard) {}
    static connect_manager& getInstance();

    // The reward steps; true.
    bool send_get_overall_info_req();
    // The invite count, then the invited list.
    void send_get_info();
    void send_add_req(const std::string& in_uid);
    // The three flags back to false; true.
    bool reset();
    void dispatch_refresh() { raise(refresh_event{}); }
    // Both the count and the list have come since the last send_get_info.
    bool is_received_get_info() const { return is_received_get_info_; }

    void on_overall_info_ans(const std::vector<std::string>& in_answer);
    void on_get_count_ans(const std::vector<std::string>& in_answer);
    void on_get_list_ans(const std::vector<std::string>& in_answer);
    void on_add_ans(const std::vector<std::string>& in_answer);

private:
    void check_received_get_info();
    // The reward of an invitation: the popup that tells the player of it.
    void show_reward_notice(std::uint32_t in_reward_type, std::uint32_t in_reward_count, std::uint32_t in_invite_count);

    bool is_received_count_ = false;
    bool is_received_list_ = false;
    bool is_received_get_info_ = false;
};

}  // namespace logic::invite
