#pragma once
// Asks the game server for the all-players stage ranking
// ("stage_get_world_users_req") and fills stage_world_ranking_manager with
// it. There is no local ranking: offline nothing is asked and the list
// stays empty. Each answer read raises received_user_list_event on the
// instance ("event_received_user_list" {}).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "runtime/events/event_dispatcher.h"

namespace logic::stage_world_ranking {

class connect_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr const char* EVENT_RECEIVED_USER_LIST = "event_received_user_list";
    struct received_user_list_event {};
    // The rows kept of one answer; a longer one is cut there.
    static constexpr std::size_t MAX_ROWS = 500;

    explicit connect_manager(guard) {}
    static connect_manager& getInstance();

    // True (the request may not go while server use is off).
    bool get_users_req();
    void on_get_users_ans(const std::vector<std::string>& in_answer);
    [[nodiscard]] rt::subscription listen_received_user_list(std::function<void()> in_fn);
};

}  // namespace logic::stage_world_ranking
