#pragma once
// The player's friends for one login, the friend requests waiting, and the
// clock of the heart waits. Nothing is stored: the friend packets rebuild
// it after each login. Its events are raised on the instance, each a value
// of its own type: challenge_stage_event after the friends' stages or
// heart waits were applied, request_refresh_event after the request list
// changed, heart_given_event after a heart went to one friend (the
// friend's wait starts).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logic/friend/friend_data.h"
#include "logic/message/data/message_friend_request_data.h"
#include "logic/util/time_data.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::friend_ {

class friend_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr std::uint32_t MAX_FRIENDS_COUNT = 50;
    static constexpr double SEND_HEART_COOLTIME = 86400;
    static constexpr std::uint32_t RANKING_VISIBLE_COUNT = 2;

    struct challenge_stage_event {};
    struct request_refresh_event {};
    struct heart_given_event {
        std::string uid;
    };

    using request = message::data::message_friend_request_data;

    explicit friend_manager(guard) {}
    static friend_manager& getInstance();

    bool reset();
    bool reset_installed_friends();
    // A friend already listed takes the new names and flags and keeps its
    // stage and wait.
    void push_installed_user_data(const friend_data& in_friend);
    void push_not_installed_user_data(const friend_data& in_friend);
    const std::vector<friend_data>& get_installed_friends() const { return installed_; }
    const std::vector<friend_data>& get_not_installed_friends() const { return not_installed_; }
    friend_data* get_installed_friend(const std::string& in_uid);
    friend_data* get_not_installed_friend(const std::string& in_uid);
    // The installed friend first, then the contact; null for neither.
    friend_data* get_friend(const std::string& in_uid);

    // False for a uid in neither list.
    bool set_brief_info(const std::string& in_uid, std::uint32_t in_stage_level, std::uint32_t in_stage_depth,
                        std::uint32_t in_full_set_index, std::uint32_t in_last_stage_level,
                        std::uint32_t in_last_stage_depth, double in_last_stage_score);
    bool set_msg_blocked(const std::string& in_uid, bool in_value);
    bool set_heart_cooltime(const std::string& in_uid, double in_seconds);
    // A heart was just given to the friend: the full wait starts now (a
    // wait of 0 seconds as of the last heart answer would start it at that
    // answer), and heart_given_event is raised. False for a uid in neither list.
    bool set_heart_given_now(const std::string& in_uid);
    // 0 for a uid in neither list.
    double get_heart_cooltime(const std::string& in_uid);
    void refresh_received_heart_packet_time();
    double received_heart_packet_time() const { return received_heart_packet_time_; }
    // The wait until a heart may go to the friend; zero when it may now;
    // none for no friend.
    std::optional<util::time_data> calc_heart_enable(const friend_data* in_friend) const;
    void dispatch_refresh_challenge_stage() { raise(challenge_stage_event{}); }

    void reset_request_vec() { requests_.clear(); }
    bool push_request_data(const request* in_request);
    // Removes the first request of the uid, raises request_refresh_event
    // when asked (removed or not) and recounts the message badge.
    bool remove_request_data(const std::string& in_uid, bool in_need_refresh);
    void dispatch_request_data_refresh() { raise(request_refresh_event{}); }
    const std::vector<request>& request_vec() const { return requests_; }

    std::uint32_t friends_count() const { return static_cast<std::uint32_t>(installed_.size()); }
    bool has_enough_friends() const { return installed_.size() > 2; }

private:
    std::vector<friend_data> installed_;
    std::vector<friend_data> not_installed_;
    std::vector<request> requests_;
    double received_heart_packet_time_ = -1;
};

}  // namespace logic::friend_
