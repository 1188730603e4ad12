#pragma once
// The player's results on every stage, keyed by stage index, and the
// join between a stage's index (tables, graphs) and its global level and
// depth (server packets, screens). A record is made on first request, so a
// lookup by index never fails. Results change only upwards, except when
// reset or replaced by the server's copy.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "logic/game/record_merge.h"
#include "logic/stage_data/info/stage_info_data.h"

namespace logic::stage_data::info {

class stage_info_manager {
    struct guard {};

public:
    explicit stage_info_manager(guard) {}
    static stage_info_manager& getInstance();

    // Never null; an unknown index gets an empty record at level -1.
    stage_info_data* get_data(std::uint32_t in_index);
    // The record numbered with that level and depth, or null.
    stage_info_data* get_data_using_level(std::uint32_t in_level, std::uint32_t in_depth) const;
    std::int32_t get_level(std::uint32_t in_index) { return get_data(in_index)->level(); }
    std::uint32_t get_star(std::uint32_t in_index) { return get_data(in_index)->star(); }
    bool is_clear_stage(std::uint32_t in_level, std::uint32_t in_depth) const;
    bool is_clear_stage_using_index(std::uint32_t in_index) { return 0 < get_star(in_index); }
    // Raises the player's own best on the numbered stage and saves; false
    // when no stage has that level and depth.
    bool set_my_best_score(std::uint32_t in_level, std::uint32_t in_depth, std::uint32_t in_score);
    // Replaces every result by the server's groups of (level, depth, score,
    // stars) and saves; a group naming no numbered stage is skipped, and a
    // best score is never lowered. An answer not read whole (a group cut
    // short, a value that is no number or out of range: stars 0 to 3,
    // scores and levels not negative; a stage twice with other figures; an
    // unreadable body) is refused: false, and nothing changes.
    bool load_by_server(const std::vector<std::string>& in_answer);
    // The stages played, by record index: the own best score and the stars
    // (bests).
    game::record_merge::table results() const;
    // A change of those rows as the server names them, by stage level (a
    // stage without a level has no name there and is left out).
    game::record_merge::json by_level(const game::record_merge::json& in_change) const;
    // Clears every result (numbering stays), saving when asked.
    bool reset(bool in_need_save);

    const std::map<std::uint32_t, std::unique_ptr<stage_info_data>>& data() const { return data_; }
    std::uint32_t last_level() const { return last_level_; }
    // Ignored unless above the current value.
    void set_last_level(std::uint32_t in_value) {
        if (in_value > last_level_) last_level_ = in_value;
    }
    std::int32_t recent_play_level() const { return recent_play_level_; }
    void set_recent_play_level(std::int32_t in_value) { recent_play_level_ = in_value; }

private:
    std::map<std::uint32_t, std::unique_ptr<stage_info_data>> data_;
    std::uint32_t last_level_ = 0;
    std::int32_t recent_play_level_ = -1;
};

}  // namespace logic::stage_data::info
