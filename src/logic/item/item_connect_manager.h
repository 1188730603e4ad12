#pragma once
// The item requests: reading the owned counts (counted in the player's-data
// batch after a login), paying for a use in a run, and uploading the local
// counts by the sync that follows a login after offline play (the server's
// items are removed first, then each owned item is sent).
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
    // replaces every count (what the device changed without the server laid
    // on, see offline_changes), then in_then, whatever it held.
    void send_get_item_req(std::function<void()> in_then = {});
    // "use_item_req" for a stage level (negative: none); its answer spends
    // one. True.
    bool send_use_item_req(std::uint32_t in_index, std::int32_t in_stage_level);
    // "remove_item_req", then one "sync_item_req" per owned item, all
    // counted in the sync batch. True.
    bool send_sync_req();
    // The owned counts by item index, as the sync's merge keeps them.
    static logic::game::record_merge::table owned_counts();

private:
    item_connect_manager() = default;

    void on_get_item_ans(const std::vector<std::string>& in_answer);
    void on_use_item_ans(const std::vector<std::string>& in_answer, std::int32_t in_stage_level);
    void send_sync_item_req(std::uint32_t in_index, std::uint32_t in_count);

};

}  // namespace logic::item
