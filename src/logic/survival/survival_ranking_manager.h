#pragma once
// The three survival rankings: the player's league group ("normal" in the
// operation names), the player's friends and the world list. Each list
// holds one row per user (a row pushed again keeps the higher score) and
// is ranked by score, higher first, equal scores sharing the first of
// their ranks; while the top score is 0 every row has rank 0. The player's
// own rows are kept up to date after each run. The lists are filled from
// the survival answers and read by the survival screens and the world
// map's ranking popup, which keep references to the rows.
//
// The lists belong to the logged-in player and go at logout.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/score/ranking_info.h"

namespace logic::survival {

class survival_ranking_manager {
    struct guard {};

public:
    using ranking_list = std::vector<score::ranking_info>;

    explicit survival_ranking_manager(guard) {}
    survival_ranking_manager(const survival_ranking_manager&) = delete;
    survival_ranking_manager& operator=(const survival_ranking_manager&) = delete;

    static survival_ranking_manager& getInstance();

    // Empties all three lists. True.
    bool reset();
    void reset_data() { group_.clear(); }
    void reset_world_data() { world_.clear(); }
    // The friends list rebuilt with every installed friend and the player,
    // all unranked with score 0; false, leaving it empty, while the friend
    // list has not arrived.
    bool reset_friends_data();

    // Merges a row: a row of a user already listed only raises that row's
    // score (false for a lower score); another is appended. Nothing is
    // ranked here.
    bool push_data(score::ranking_info in_row);
    bool push_friend_data(score::ranking_info in_row);
    bool push_world_data(score::ranking_info in_row);

    // The user's row in the list, or null.
    const score::ranking_info* get_data(const std::string& in_uid) const;
    const score::ranking_info* get_friend_data(const std::string& in_uid) const;
    const score::ranking_info* get_world_data(const std::string& in_uid) const;
    // The first row in list order holding the rank, or null.
    const score::ranking_info* get_data_using_rank(std::uint32_t in_rank) const;
    const score::ranking_info* get_friend_data_using_rank(std::uint32_t in_rank) const;

    // Sorts and ranks a list. True; the world sort then gives the player's
    // row the total rank among all players, and is false when the player has
    // no world row.
    bool sort_data();
    bool sort_friends_data();
    bool sort_world_data();

    // The player's rows of the group, friends and world lists, in that
    // order: the worn costume set, and a score above the row's is taken and
    // the list re-ranked (re-ranked anyway when in_need_sort). A missing row
    // is made for a positive score (group and world only with a league);
    // a score of 0 leaves the friends list untouched. True.
    bool update_my_info(double in_score, bool in_need_sort);
    // The world part of it alone.
    bool update_my_info_world(double in_score, bool in_need_sort);

    const ranking_list& get_all_data() const { return group_; }
    const ranking_list& get_friends_data() const { return friends_; }
    const ranking_list& get_worlds_data() const { return world_; }

    // The player's rank and previous rank in each list; 0 without a row.
    std::uint32_t my_rank_normal() const;
    std::uint32_t my_rank_friends() const;
    std::uint32_t my_rank_world() const;
    std::uint32_t my_prev_rank_normal() const;
    std::uint32_t my_prev_rank_friends() const;
    std::uint32_t my_prev_rank_world() const;

private:
    ranking_list group_;
    ranking_list friends_;
    ranking_list world_;
};

}  // namespace logic::survival
