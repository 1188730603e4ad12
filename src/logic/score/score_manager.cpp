/*
 * Keeps one friends' ranking per stage level and depth, for the account in use. Lists come in
 * whole through set_data or change one score at a time through update_score, and both sort them
 * highest first, so a rank is simply the position plus one. The lookups rely on that order, and
 * make_ranking_info joins a stored row with the name, picture and costume of its owner.
 * update_score announces its change, whereas set_data leaves that to its caller.
 */
#include "logic/score/score_manager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/friend/friend_manager.h"
#include "logic/user/user_data.h"

namespace logic::score {

namespace {
void sort_by_score(std::vector<ranking_data>& io_data) {
    // Stable, so equal scores keep their earlier order and a newcomer with a tied score lands
    // behind those already listed.
    std::stable_sort(io_data.begin(), io_data.end(),
                     [](const ranking_data& in_a, const ranking_data& in_b) { return in_a.score() > in_b.score(); });
}
}  // namespace

score_manager& score_manager::getInstance() {
    return common_lib::owner::account().get<score_manager>([] { return std::make_unique<score_manager>(guard{}); });
}

std::uint32_t score_manager::calc_score(std::uint32_t in_score, std::uint32_t in_dist_score, double in_offset) {
    constexpr std::uint64_t MAX = std::numeric_limits<std::uint32_t>::max();
    // The sum is made in 64 bits, because two 32-bit scores can exceed 32 bits, and is then
    // capped.
    const double base = static_cast<double>(std::min<std::uint64_t>(std::uint64_t{in_score} + in_dist_score, MAX));
    // The offset is a fraction of the base: 1000 and 500 with 0.25 give 1500 + 375 = 1875.
    const double total = base + base * in_offset;
    // Written as a negation so that a NaN also ends as 0, along with a total that an offset of -1
    // or lower brings to zero or below.
    if (!(0 < total)) return 0;
    // Converting a double too large for the target type is undefined in C++, hence the cap first.
    // Fractions are cut off, not rounded.
    return total >= static_cast<double>(MAX) ? static_cast<std::uint32_t>(MAX) : static_cast<std::uint32_t>(total);
}

bool score_manager::set_data(std::uint32_t in_level, std::uint32_t in_depth, std::vector<ranking_data> in_data) {
    sort_by_score(in_data);
    if (score_data* stage = find(in_level, in_depth)) {
        stage->data = std::move(in_data);
        return true;
    }
    data_.push_back(score_data{in_level, in_depth, std::move(in_data)});
    return true;
}

const std::vector<ranking_data>* score_manager::get_ranking_vec(std::uint32_t in_level, std::uint32_t in_depth) const {
    const score_data* stage = find(in_level, in_depth);
    // Null means no list is held for the stage, which differs from an empty list. The pointer
    // leads into the stored data, so it should not be kept across set_data or reset.
    return stage ? &stage->data : nullptr;
}

const ranking_data* score_manager::get_ranking_data_using_rank2(const std::vector<ranking_data>* in_vec,
                                                                std::int32_t in_rank) {
    // Ranks start at 1: rank 1 is element 0, and in a list of 5 both 0 and 6 give null.
    if (!in_vec || in_rank < 1 || static_cast<std::size_t>(in_rank) > in_vec->size()) return nullptr;
    return &(*in_vec)[static_cast<std::size_t>(in_rank) - 1];
}

std::int32_t score_manager::find_rank(std::uint32_t in_level, std::uint32_t in_depth, const std::string& in_uid) const {
    const std::vector<ranking_data>* list = get_ranking_vec(in_level, in_depth);
    if (!list) return -1;
    const auto it = std::find_if(list->begin(), list->end(),
                                 [&in_uid](const ranking_data& in_entry) { return in_entry.uid() == in_uid; });
    return it == list->end() ? -1 : static_cast<std::int32_t>(it - list->begin()) + 1;
}

bool score_manager::update_score(std::uint32_t in_level, std::uint32_t in_depth, const std::string& in_uid,
                                 std::uint32_t in_score) {
    score_data* stage = find(in_level, in_depth);
    // A stage whose list has not been set is left alone, so no ranking arises with a single row in
    // it.
    if (!stage) return false;
    auto it = std::find_if(stage->data.begin(), stage->data.end(),
                           [&in_uid](const ranking_data& in_entry) { return in_entry.uid() == in_uid; });
    if (it == stage->data.end()) {
        stage->data.emplace_back(in_uid, in_score);
    } else {
        // Only a lower score is turned away; an equal one still sorts, refreshes and returns true.
        if (in_score < it->score()) return false;
        it->set_score(in_score);
    }
    // Sorting moves rows, so a row pointer taken earlier may now show someone else.
    sort_by_score(stage->data);
    dispatch_refresh();
    return true;
}

rt::subscription score_manager::listen_refresh(std::function<void()> in_fn) {
    return on<refresh_event>([fn = std::move(in_fn)](const refresh_event&) { fn(); });
}

std::optional<ranking_info> score_manager::make_ranking_info(std::uint32_t in_rank, const ranking_data* in_entry) const {
    if (!in_entry) return std::nullopt;
    // Friends are looked up first, then the player; a uid that is neither gives no row, so a
    // caller can get fewer rows than the list has entries.
    if (const friend_::friend_data* mate = friend_::friend_manager::getInstance().get_friend(in_entry->uid()))
        return ranking_info(in_entry->uid(), mate->name(), mate->pic(), in_rank, in_entry->score(),
                            mate->full_set_index(), true);
    const user::user_data& me = user::user_data::getInstance();
    if (in_entry->uid() != me.uid()) return std::nullopt;
    return ranking_info(in_entry->uid(), me.name(), me.pic(), in_rank, in_entry->score(),
                        dress_room::full_set::full_set_manager::getInstance().current_full_set_index(), true);
}

bool score_manager::reset() {
    data_.clear();
    return true;
}

score_data* score_manager::find(std::uint32_t in_level, std::uint32_t in_depth) {
    auto it = std::find_if(data_.begin(), data_.end(), [&](const score_data& in_stage) {
        return in_stage.stage_level == in_level && in_stage.stage_depth == in_depth;
    });
    return it == data_.end() ? nullptr : &*it;
}

const score_data* score_manager::find(std::uint32_t in_level, std::uint32_t in_depth) const {
    // The cast lets both versions share one search, which changes nothing, and the result goes
    // back as const.
    return const_cast<score_manager*>(this)->find(in_level, in_depth);
}

}  // namespace logic::score
