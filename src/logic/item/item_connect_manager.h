#pragma once
// The item requests: reading the owned counts (counted in the player's-data
// batch after a login, and read back after an offline change went up) and
// paying for a use in a run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "logic/game/record_merge.h"
#include "runtime/core/loop.h"

namespace logic::item {

class item_connect_manager {
public:
    // What a stage without a level is sent as.
    static constexpr std::int32_t NO_STAGE_LEVEL = 9999;

    static item_connect_manager& getInstance();

    item_connect_manager(const item_connect_manager&) = delete;
    item_connect_manager& operator=(const item_connect_manager&) = delete;

    // "get_item_req", counted in the player's-data batch; its answer
    // replaces every count, then in_then, whatever it held.
    void send_get_item_req(std::function<void()> in_then = {});
    // "use_item_req" for a stage level (negative: none); its answer spends
    // one. True.
    bool send_use_item_req(std::uint32_t in_index, std::int32_t in_stage_level);
    // The owned counts by item index, as an offline change names them.
    static logic::game::record_merge::table owned_counts();

private:
    item_connect_manager() = default;

    void on_get_item_ans(const std::vector<std::string>& in_answer);
    void on_use_item_ans(const std::vector<std::string>& in_answer, std::int32_t in_stage_level);

};

}  // namespace logic::item
