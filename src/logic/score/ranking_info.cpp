/*
 * Keeps a ranking row's present and previous place, from which a list can work out the movement.
 */
#include "logic/score/ranking_info.h"

#include <utility>

namespace logic::score {

ranking_info::ranking_info(std::string in_uid, std::string in_name, std::string in_pic, std::uint32_t in_rank,
                           double in_score, std::uint32_t in_full_set_index, bool in_is_enable_pic)
    : uid_(std::move(in_uid)),
      name_(std::move(in_name)),
      pic_(std::move(in_pic)),
      rank_(in_rank),
      prev_rank_(in_rank),
      score_(in_score),
      full_set_index_(in_full_set_index),
      is_enable_pic_(in_is_enable_pic) {}

void ranking_info::set_rank(std::uint32_t in_rank) {
    // From 5 to 3 the previous place is 5; a second 3 makes it 3; from 0 to 4 it is 4.
    if (in_rank == rank_ || 0 == rank_)
        prev_rank_ = in_rank;
    else
        prev_rank_ = rank_;
    rank_ = in_rank;
}

}  // namespace logic::score
