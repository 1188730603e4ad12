#pragma once
// The friends' link to the game server: the friend list with each friend's
// stage, costume and heart wait, friend requests sent, listed, accepted and
// denied, and the search by id. Friends exist only on the server: offline
// nothing is asked and the list stays empty. The search answer is raised
// on the instance as a find_user_event holding the answer as it came.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/events/event_dispatcher.h"

namespace logic::friend_ {

class friend_connect_manager : public rt::event_dispatcher {
    struct guard {};

public:
    struct find_user_event {
        std::vector<std::string> answer;
    };
    // Result codes of a friend request sent.
    static constexpr std::int64_t ADD_SENT = 1;
    static constexpr std::int64_t ADD_ALREADY_SENT = 2;
    static constexpr std::int64_t ADD_DAY_QUARTER = 3;
    static constexpr std::int64_t ADD_NOT_ENABLE = 4;
    static constexpr std::int64_t ADD_FRIEND_MAX = 5;
    static constexpr std::int64_t ACCEPT_OK = 1;
    // The gold a sent request earns, as the toast shows it.
    static constexpr std::int64_t ADD_REWARD_GOLD = 50;

    explicit friend_connect_manager(guard) {}
    static friend_connect_manager& getInstance();

    // Each answers whether the request was handed to the server link.
    bool send_friend_get_req();
    // False, sending nothing, for an empty list; at most 50 ids go.
    bool send_get_friends_stage_req(const std::vector<std::string>& in_uids);
    bool send_get_friends_heart_req(const std::vector<std::string>& in_uids);
    // False with the friend-maximum error at 50 friends.
    bool send_friend_request_add_req(const std::string& in_uid);
    // True without sending while not logged in.
    bool send_friend_request_get_req();
    // False with the friend-maximum error at 50 friends; the request leaves
    // the list once the server has accepted it.
    bool send_friend_request_accept_req(const std::string& in_uid, const std::string& in_name);
    bool send_friend_request_deny_req(const std::string& in_uid);
    bool send_find_req(const std::string& in_uid);
    bool reset();
    bool did_get_friends_stage_ans() const { return did_get_friends_stage_ans_; }

    void on_friend_get_ans(const std::vector<std::string>& in_answer);
    void on_get_friends_stage_ans(const std::vector<std::string>& in_answer);
    void on_get_friends_heart_ans(const std::vector<std::string>& in_answer);
    void on_friend_request_add_ans(const std::vector<std::string>& in_answer);
    void on_friend_request_get_ans(const std::vector<std::string>& in_answer);
    void on_friend_request_accept_ans(const std::vector<std::string>& in_answer, const std::string& in_uid);

private:
    bool did_get_friends_stage_ans_ = false;
};

}  // namespace logic::friend_
