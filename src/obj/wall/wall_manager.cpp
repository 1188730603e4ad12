/*
 * Runs a chapter's wall patterns as a small state machine. set_appear_vec fills the waiting list,
 * calc_appear_distance sets the gap, select_appear counts it down and starts a pattern, and
 * get_row uses that pattern up from the bottom. The row queries take the number of rows left as
 * the row just handed out, so they belong after get_row. Lessons replace the random picks with the
 * listed order.
 */
#include "obj/wall/wall_manager.h"

#include <algorithm>
#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/wall/local_data.h"
#include "runtime/core/loop.h"
#include "stages/game/chapter/chapter_data.h"
#include "tutorial/logic/tutorial_manager.h"

namespace obj::wall {

// A lesson that steers the board teaches in the order its chapter lists
// the patterns, so each lesson's line meets its own guide.
bool wall_manager::in_lesson_order() {
    return tutorial::logic::tutorial_manager::getInstance().is_playing_game_tuto();
}

wall_manager& wall_manager::getInstance() {
    return common_lib::owner::run().get<wall_manager>(
        [] { return std::unique_ptr<wall_manager>(new wall_manager(guard{})); });
}

bool wall_manager::reset_appear_vec() {
    appear_vec_.clear();
    appear_distance_ = 0;
    return true;
}

bool wall_manager::set_appear_vec(const std::vector<stages::game::chapter::chapter_obstacle_data>* in_entries,
                                  std::uint32_t in_max_count) {
    if (!in_entries) return false;
    std::vector<std::int32_t> bag;
    // Each pattern number goes in as often as its count: type 4 with count 2 and type 9 with count
    // 1 give 4, 4, 9, so the counts act as weights.
    for (const auto& entry : *in_entries) bag.insert(bag.end(), entry.count(), static_cast<std::int32_t>(entry.type()));
    bool drew = false;
    rt::random& random = rt::loop::current().rng();
    for (std::uint32_t draw = 0; draw < in_max_count && !bag.empty(); ++draw) {
        const auto pick = bag.begin() + (in_lesson_order() ? 0 : random.next_int(static_cast<int>(bag.size())));
        // Appends to what is already waiting, so a fresh list needs reset_appear_vec first.
        appear_vec_.push_back(*pick);
        bag.erase(pick);
        drew = true;
    }
    return drew;
}

void wall_manager::reset_current_type() {
    current_data_ = nullptr;
    current_index_ = -1;
    current_type_.clear();
    has_guide_ = has_highlight_ = has_monster_ = false;
}

bool wall_manager::reset() {
    reset_appear_vec();
    reset_current_type();
    return true;
}

bool wall_manager::calc_appear_distance(std::uint32_t in_remain_rows) {
    std::uint32_t longest = 0;
    // Measures by the longest waiting pattern, because the later pick is random and whichever
    // comes up has to fit. Numbers the table lacks are left out.
    for (std::int32_t index : appear_vec_)
        if (const wall_data* pattern = local_data::getInstance().get_wall(index))
            longest = std::max(longest, pattern->distance());
    // Signed and 64 bits wide, so too few rows give a negative value instead of wrapping to a huge
    // one.
    const std::int64_t spare = static_cast<std::int64_t>(in_remain_rows) - longest;
    if (0 == longest || spare < 0) {
        appear_distance_ = NO_MORE_DISTANCE;
        return false;
    }
    // A lesson shows the next pattern at once.
    if (tutorial::logic::tutorial_manager::getInstance().is_playing()) {
        appear_distance_ = 0;
        return true;
    }
    rt::random& random = rt::loop::current().rng();
    // With next() below 1, 20 spare rows give a gap of 3 to 12, 8 spare rows give 3 to 7, and 2
    // spare rows give exactly 2. The gap never exceeds the spare rows, so the longest pattern
    // still fits after it.
    if (GAP_MAX < spare)
        appear_distance_ = static_cast<std::uint32_t>(GAP_MIN + random.next() * (GAP_MAX - GAP_MIN));
    else if (GAP_MIN <= spare)
        appear_distance_ = static_cast<std::uint32_t>(GAP_MIN + random.next() * static_cast<double>(spare - GAP_MIN));
    else
        appear_distance_ = static_cast<std::uint32_t>(spare);
    return true;
}

bool wall_manager::select_appear() {
    // The gap does not count down while rows of the running pattern are left.
    if (!current_type_.empty()) return false;
    if (0 < appear_distance_) {
        // Each call uses up one plain row: with a gap of 2, two calls return false and the third
        // picks a pattern.
        --appear_distance_;
        return false;
    }
    if (appear_vec_.empty()) return false;
    const auto pick = appear_vec_.begin() +
                      (in_lesson_order() ? 0 : rt::loop::current().rng().next_int(static_cast<int>(appear_vec_.size())));
    const std::int32_t index = *pick;
    appear_vec_.erase(pick);
    const wall_data* pattern = local_data::getInstance().get_wall(index);
    // A number the table lacks is used up, and the next call draws again.
    if (!pattern) return false;
    // Points into the table's own storage, so it holds only while the table is not rebuilt.
    current_data_ = pattern;
    current_index_ = index;
    // A copy, since get_row empties it row by row and the same pattern may be drawn again.
    current_type_ = pattern->data();
    has_guide_ = !pattern->guide_vec().empty();
    has_highlight_ = !pattern->highlight_vec().empty();
    has_monster_ = !pattern->monster_vec().empty();
    return true;
}

std::optional<wall_row> wall_manager::get_row() {
    if (current_type_.empty()) return std::nullopt;
    // Row 0 is the top, so the last element is the lowest row left.
    wall_row row = std::move(current_type_.back());
    current_type_.pop_back();
    return row;
}

std::int32_t wall_manager::current_type_length() const {
    // Once a row has been taken, the size equals that row's number: of 5 rows, the first one out
    // is row 4 and 4 remain. After the last row it is 0, and -1 means no pattern is held.
    return current_data_ ? static_cast<std::int32_t>(current_type_.size()) : -1;
}

// None means the pattern has no such entries at all, while an empty list means just this row has
// none.
template <class entry>
std::optional<std::vector<entry>> wall_manager::entries_of_row(const std::vector<entry>& in_all, bool in_has,
                                                               std::int32_t in_row) const {
    if (!current_data_ || !in_has) return std::nullopt;
    std::vector<entry> found;
    for (const entry& item : in_all)
        if (in_row >= 0 && item.row == static_cast<std::uint32_t>(in_row)) found.push_back(item);
    return found;
}

std::optional<std::vector<guide_data>> wall_manager::get_current_row_guide_vec() const {
    if (!current_data_) return std::nullopt;
    return entries_of_row(current_data_->guide_vec(), has_guide_, current_type_length());
}

std::optional<std::vector<highlight_data>> wall_manager::get_current_row_highlight_vec() const {
    if (!current_data_) return std::nullopt;
    return entries_of_row(current_data_->highlight_vec(), has_highlight_, current_type_length());
}

std::optional<std::vector<monster_appear_data>> wall_manager::get_current_row_monster_vec() const {
    if (!current_data_) return std::nullopt;
    return entries_of_row(current_data_->monster_vec(), has_monster_, current_type_length());
}

std::optional<std::vector<monster_appear_data>> wall_manager::get_in_front_of_monster_vec(
    std::int32_t in_rows_ahead) const {
    if (!current_data_ || !has_monster_) return std::nullopt;
    // Rows further up have smaller numbers: with row 9 just handed out, 7 rows ahead is row 2.
    // Below 0 the look-ahead passes the pattern's top.
    const std::int32_t row = current_type_length() - in_rows_ahead;
    if (row < 0) return std::nullopt;
    auto found = entries_of_row(current_data_->monster_vec(), has_monster_, row);
    // Unlike the current-row queries, a row without enemies gives none here, not an empty list.
    if (!found || found->empty()) return std::nullopt;
    return found;
}

std::uint32_t wall_manager::item_count_in_appear_vec() const {
    std::uint32_t count = 0;
    // Counts patterns still waiting, a repeated one each time; the running pattern has already
    // left the list.
    for (std::int32_t index : appear_vec_)
        if (const wall_data* pattern = local_data::getInstance().get_wall(index)) count += pattern->item_count();
    return count;
}

}  // namespace obj::wall
