#pragma once
// The rewards' link to the game server: after login the action reward
// table and the stage reward table are replaced by the server's, and an
// action reward is asked of the server. A refresh_event is raised on the
// instance after each table answer.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/events/event_dispatcher.h"

namespace logic::reward {

class connect_manager : public rt::event_dispatcher {
    struct guard {};

public:
    struct refresh_event {};

    explicit connect_manager(guard) {}
    static connect_manager& getInstance();

    bool send_get_action_reward_info_req();
    bool send_get_stage_reward_info_req();
    // The server pays the action's reward; in_show_notice asks for the
    // reward notice once it is paid (each request keeps its own choice).
    bool send_action_reward_take_req(std::uint32_t in_action_type, bool in_show_notice);

    void on_action_reward_info_ans(const std::vector<std::string>& in_answer);
    void on_stage_reward_info_ans(const std::vector<std::string>& in_answer);
    void on_action_reward_take_ans(const std::vector<std::string>& in_answer, bool in_show_notice);
};

}  // namespace logic::reward
