/*
 * Runs the group, friends and world lists through shared helpers: push merges an incoming row,
 * sort_and_rank orders and ranks a whole list, and update_mine refreshes the player's own row.
 * Merging leaves ranks as they were, so a sort has to follow before rank lookups reflect the new
 * scores. The player's uid, worn set, league and total rank are read from other singletons at the
 * moment of the call, so they must be current by then.
 */
#include "logic/survival/survival_ranking_manager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "common_lib/owner/owners.h"
#include "logic/friend/friend_manager.h"
#include "logic/survival/survival_enum.h"
#include "logic/survival/survival_my_info.h"
#include "logic/user/user_data.h"
#include "logic/user/worn_full_set.h"

namespace logic::survival {

namespace {

using score::ranking_info;
using ranking_list = survival_ranking_manager::ranking_list;

const std::string& my_uid() { return user::user_data::getInstance().uid(); }
std::uint32_t worn_set() { return user::worn_full_set::getInstance().current_full_set_index(); }

// The pointer goes into the vector itself: an append may move the rows and a sort puts another row
// in its place, so it must not be used after either.
ranking_info* find(ranking_list& in_list, const std::string& in_uid) {
    const auto found =
        std::find_if(in_list.begin(), in_list.end(), [&](const ranking_info& in_row) { return in_row.uid() == in_uid; });
    return found == in_list.end() ? nullptr : &*found;
}

const ranking_info* find(const ranking_list& in_list, const std::string& in_uid) {
    // The cast only borrows the search above, which changes nothing, and the result goes out const
    // again.
    return find(const_cast<ranking_list&>(in_list), in_uid);
}

// Compares stored ranks and does not rely on the list's order. With ranks 1, 2, 2, 4, asking for 2
// gives the first of the tied rows and asking for 3 gives null.
const ranking_info* find_rank(const ranking_list& in_list, std::uint32_t in_rank) {
    const auto found =
        std::find_if(in_list.begin(), in_list.end(), [&](const ranking_info& in_row) { return in_row.rank() == in_rank; });
    return found == in_list.end() ? nullptr : &*found;
}

// For a listed user only the score is taken over; name, picture and ranks of the incoming row are
// dropped. An equal score counts as merged and answers true.
bool push(ranking_list& io_list, ranking_info&& in_row) {
    if (ranking_info* listed = find(io_list, in_row.uid())) {
        if (in_row.score() < listed->score()) return false;
        listed->set_score(in_row.score());
        return true;
    }
    io_list.push_back(std::move(in_row));
    return true;
}

// Higher scores first, equal scores in the order they stood; a row takes
// the rank of the equal score before it, so the ranks of 900, 700, 700,
// 500 are 1, 2, 2, 4, and every row ranks 0 while the top score is 0.
// The row of in_skip_uid is ordered but keeps its rank.
void sort_and_rank(ranking_list& io_list, const std::string& in_skip_uid = {}) {
    std::stable_sort(io_list.begin(), io_list.end(),
                     [](const ranking_info& in_a, const ranking_info& in_b) { return in_a.score() > in_b.score(); });
    // Starting from 0 is what leaves rows at rank 0 under a top score of 0. Zero scores below a
    // positive one do get a rank: 900, 0, 0 rank 1, 2, 2.
    double last_score = 0;
    std::uint32_t last_rank = 0;
    for (std::size_t position = 0; position < io_list.size(); ++position) {
        ranking_info& row = io_list[position];
        if (row.score() != last_score) {
            last_score = row.score();
            last_rank = static_cast<std::uint32_t>(position + 1);
        }
        // A skipped row still uses up its position, so the rows after it rank as if it had been
        // ranked here too.
        if (in_skip_uid.empty() || row.uid() != in_skip_uid) row.set_rank(last_rank);
    }
}

std::uint32_t rank_of(const ranking_list& in_list) {
    const ranking_info* mine = find(in_list, my_uid());
    return mine ? mine->rank() : 0;
}

std::uint32_t prev_rank_of(const ranking_list& in_list) {
    const ranking_info* mine = find(in_list, my_uid());
    return mine ? mine->prev_rank() : 0;
}

}  // namespace

survival_ranking_manager& survival_ranking_manager::getInstance() {
    return common_lib::owner::account().get<survival_ranking_manager>(
        [] { return std::unique_ptr<survival_ranking_manager>(new survival_ranking_manager(guard{})); });
}

bool survival_ranking_manager::reset() {
    group_.clear();
    friends_.clear();
    world_.clear();
    return true;
}

// The friend list of this build always exists (empty before its answer),
// so the rebuild always succeeds.
bool survival_ranking_manager::reset_friends_data() {
    friends_.clear();
    for (const friend_::friend_data& mate : friend_::friend_manager::getInstance().get_installed_friends())
        friends_.emplace_back(mate.uid(), mate.name(), mate.pic(), 0, 0, mate.full_set_index(), true);
    const user::user_data& me = user::user_data::getInstance();
    // Merged and not appended, so the player still has a single row should the friend list hold
    // the same uid.
    push(friends_, ranking_info(me.uid(), me.name(), me.pic(), 0, 0, worn_set(), true));
    return true;
}

bool survival_ranking_manager::push_data(ranking_info in_row) { return push(group_, std::move(in_row)); }
bool survival_ranking_manager::push_friend_data(ranking_info in_row) { return push(friends_, std::move(in_row)); }
bool survival_ranking_manager::push_world_data(ranking_info in_row) { return push(world_, std::move(in_row)); }

const ranking_info* survival_ranking_manager::get_data(const std::string& in_uid) const { return find(group_, in_uid); }
const ranking_info* survival_ranking_manager::get_friend_data(const std::string& in_uid) const {
    return find(friends_, in_uid);
}
const ranking_info* survival_ranking_manager::get_world_data(const std::string& in_uid) const {
    return find(world_, in_uid);
}
const ranking_info* survival_ranking_manager::get_data_using_rank(std::uint32_t in_rank) const {
    return find_rank(group_, in_rank);
}
const ranking_info* survival_ranking_manager::get_friend_data_using_rank(std::uint32_t in_rank) const {
    return find_rank(friends_, in_rank);
}

bool survival_ranking_manager::sort_data() {
    sort_and_rank(group_);
    return true;
}

bool survival_ranking_manager::sort_friends_data() {
    sort_and_rank(friends_);
    return true;
}

// The player's world row shows the total rank among all players; its
// previous rank is the total rank it showed before, so the places gained
// compare like with like.
bool survival_ranking_manager::sort_world_data() {
    sort_and_rank(world_, my_uid());
    ranking_info* mine = find(world_, my_uid());
    if (!mine) return false;
    // Has to come after the sort, which passed this row over: ranking it by its place in the list
    // first would put that place, and not the earlier total rank, into the comparison.
    mine->set_rank(survival_my_info::getInstance().total_rank());
    return true;
}

namespace {

// The player's row of one list: made when missing (unless in_may_make
// refuses), dressed in the worn set, and re-ranked when the score rose or
// sorting is asked for. False when there is no row and none is made.
bool update_mine(ranking_list& io_list, double in_score, bool in_need_sort, bool in_may_make, const std::string& in_pic,
                 const std::function<void()>& in_sort) {
    ranking_info* mine = find(io_list, my_uid());
    if (!mine) {
        // Only the making of a row depends on the score and in_may_make; a row already in the list
        // is updated even when in_may_make is false.
        if (0 == in_score || !in_may_make) return false;
        io_list.emplace_back(my_uid(), user::user_data::getInstance().name(), in_pic, 0, 0, 0, true);
        // Taken again from the list, because mine was null and the new row is the last one until
        // the next sort.
        mine = &io_list.back();
    }
    mine->set_full_set_index(worn_set());
    // A row just made stands at 0, so a positive score always lands here and the new row is ranked
    // at once. For example, a player at 500 below 900 and 700 who scores 800 moves to second place
    // with rank 2, and the 700 row drops to 3.
    if (in_score > mine->score()) {
        mine->set_score(in_score);
        // The sort may move another row to where mine points, so nothing touches mine afterwards.
        in_sort();
    } else if (in_need_sort) {
        in_sort();
    }
    return true;
}

bool has_league() { return survival_enum::LEAGUE_NONE != survival_my_info::getInstance().league(); }

}  // namespace

// The three results are ignored: a list without a row for the player is a normal outcome, for
// instance the group list before a league is assigned.
bool survival_ranking_manager::update_my_info(double in_score, bool in_need_sort) {
    update_mine(group_, in_score, in_need_sort, has_league(), "", [this] { sort_data(); });
    if (0 != in_score)
        update_mine(friends_, in_score, in_need_sort, true, user::user_data::getInstance().pic(),
                    [this] { sort_friends_data(); });
    update_my_info_world(in_score, in_need_sort);
    return true;
}

bool survival_ranking_manager::update_my_info_world(double in_score, bool in_need_sort) {
    // sort_world_data copies the total rank from survival_my_info, so a new total rank must be
    // stored there before this call to show up.
    return update_mine(world_, in_score, in_need_sort, has_league(), "", [this] { sort_world_data(); });
}

// These answers are the ranks stored by the last sort; a row pushed since then does not shift
// them.
std::uint32_t survival_ranking_manager::my_rank_normal() const { return rank_of(group_); }
std::uint32_t survival_ranking_manager::my_rank_friends() const { return rank_of(friends_); }
std::uint32_t survival_ranking_manager::my_rank_world() const { return rank_of(world_); }
std::uint32_t survival_ranking_manager::my_prev_rank_normal() const { return prev_rank_of(group_); }
std::uint32_t survival_ranking_manager::my_prev_rank_friends() const { return prev_rank_of(friends_); }
std::uint32_t survival_ranking_manager::my_prev_rank_world() const { return prev_rank_of(world_); }

}  // namespace logic::survival
