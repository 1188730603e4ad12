#pragma once
// The world packets: unlocking a world on the server, the player's world
// progress fetched after a login as part of the player's data (and after
// an offline change went up), and the unlock prices the server may set.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "logic/game/record_merge.h"
#include "runtime/core/loop.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::world {

class world_connect_manager : public rt::event_dispatcher {
public:
    static constexpr const char* EVENT_REFRESH = "event_refresh";
    static constexpr const char* RESULT_OK = "ok";

    static world_connect_manager& getInstance();

    world_connect_manager(const world_connect_manager&) = delete;
    world_connect_manager& operator=(const world_connect_manager&) = delete;

    // in_on_failed is told when the server refuses, or its "ok" names no
    // world of ours.
    void send_unlock_world_req(std::int32_t in_world_lv, bool in_is_force, std::function<void()> in_on_failed = {});
    // Counted in the player's-data batch; the answer replaces the progress,
    // then in_then follows, whatever it held.
    void send_get_world_info_req(std::function<void()> in_then = {});
    // The worlds unlocked or with stars, by level, as an offline change
    // names them: the stars and the unlock (bests).
    static game::record_merge::table worlds_reached();
    // False, sending nothing, while server use is off.
    bool send_get_unlock_world_info_req();
    bool reset();

    bool is_received_world_info_packet() const { return is_received_world_info_packet_; }

    // False when nothing was unlocked.
    bool on_unlock_world_ans(const std::vector<std::string>& in_answer);
    // Replaces the world records by the server's (a world the map lacks is
    // left out), unless the answer is not read whole: a group cut short, a
    // value that is no number or out of range (a world's stars above three
    // a stage), a world twice with other figures or an unreadable body;
    // then nothing changes.
    void on_world_info_ans(const std::vector<std::string>& in_answer);
    void on_unlock_world_info_ans(const std::vector<std::string>& in_answer);

private:
    world_connect_manager() = default;

    // The most stars the world of that record can hold.
    static std::int64_t max_world_stars(std::int32_t in_record_index);

    bool is_received_world_info_packet_ = false;
};

}  // namespace logic::world
