#pragma once
// A row of a stage-progress ranking: a ranking row with the furthest stage
// level the player has reached, which ranks before the score.
#include <cstdint>
#include <string>
#include <utility>

#include "logic/score/ranking_info.h"

namespace logic::stage_world_ranking {

class ranking_stage_info : public score::ranking_info {
public:
    ranking_stage_info(std::string in_uid, std::string in_name, std::string in_pic, std::uint32_t in_rank,
                       double in_score, std::uint32_t in_full_set_index, bool in_is_enable_pic,
                       std::int32_t in_stage_level = 1)
        : ranking_info(std::move(in_uid), std::move(in_name), std::move(in_pic), in_rank, in_score, in_full_set_index,
                       in_is_enable_pic),
          stage_level_(in_stage_level) {}

    std::int32_t stage_level() const { return stage_level_; }

private:
    std::int32_t stage_level_ = 1;
};

}  // namespace logic::stage_world_ranking
