/*
 * Turns the survival rankings into two adjoining rows and writes them into two row sprites. Both
 * rankings go through one lookup, which differs in the row getter and in whether the player's
 * place must have changed; the first pair formed wins. Without a pair the sprites keep what they
 * showed. The rows are made in the constructor alone, so the panel is not filled again after a
 * clear.
 */
#include "stages/game/result/revival_survival/surpass_user.h"

#include <functional>

#include "logic/survival/survival_ranking_manager.h"

namespace stages::game::result::revival_survival {

namespace {

using row_at_fn = std::function<const logic::score::ranking_info*(std::uint32_t)>;

// The player at rank r: with the row above (r > 1) or the row below (r = 1).
std::optional<surpass_user::pair> pair_in(std::uint32_t in_rank, const row_at_fn& in_row_at, bool in_need_move) {
    // Rank 0 counts as unranked. Past this test the neighbour's rank below is at least 1.
    if (0 == in_rank) return std::nullopt;
    const auto* mine = in_row_at(in_rank);
    if (!mine) return std::nullopt;
    if (in_need_move && mine->prev_rank() == mine->rank()) return std::nullopt;
    // Rank 5 looks up rank 4 and rank 1 looks up rank 2; a ranking that holds the player alone
    // gives no pair.
    const auto* other = in_row_at(1 == in_rank ? 2 : in_rank - 1);
    if (!other) return std::nullopt;
    // The better rank goes first: at rank 1 the player is on top, at rank 5 the player lies under
    // rank 4.
    if (1 == in_rank) return surpass_user::pair{*mine, *other};
    return surpass_user::pair{*other, *mine};
}

}  // namespace

surpass_user::surpass_user() {
    top_ = std::make_shared<surpass_user_item>();
    bottom_ = std::make_shared<surpass_user_item>();
    bottom_->set_y(ROW_GAP);
    add_child(top_);
    add_child(bottom_);
}

std::optional<surpass_user::pair> surpass_user::find_pair(const logic::survival::survival_ranking_manager& in_rankings) {
    if (auto friends = pair_in(
            in_rankings.my_rank_friends(),
            [&in_rankings](std::uint32_t in_rank) { return in_rankings.get_friend_data_using_rank(in_rank); }, true))
        return friends;
    return pair_in(
        in_rankings.my_rank_normal(),
        [&in_rankings](std::uint32_t in_rank) { return in_rankings.get_data_using_rank(in_rank); }, false);
}

bool surpass_user::set_info() {
    const auto found = find_pair(logic::survival::survival_ranking_manager::getInstance());
    if (!found || !top_ || !bottom_) return false;
    top_->set_info(found->first);
    bottom_->set_info(found->second);
    return true;
}

void surpass_user::clear() {
    for (const auto& row : {top_, bottom_})
        if (row) row->clear();
    remove_children();
    top_ = bottom_ = nullptr;
}

}  // namespace stages::game::result::revival_survival
