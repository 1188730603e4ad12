/*
 * Builds two views of the card table: the sorted rows, which serve lookups and listings, and the
 * card indexes per grade, which serve the random draws. Both are filled in one pass, and only the
 * rows are sorted afterwards.
 */
#include "logic/card/local_data.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"
#include "runtime/core/loop.h"

namespace logic::card {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const card_data* local_data::get_data_using_index(std::int64_t in_card) const {
    if (0 > in_card) return nullptr;
    for (const card_data& row : data_)
        if (row.index() == in_card) return &row;
    return nullptr;
}

std::int32_t local_data::get_random_card_index_using_grade(std::uint32_t in_grade) const {
    // The empty test must come before size() - 1 below, which would wrap around for an empty list.
    if (card_enum::GRADE_COUNT <= in_grade || grades_[in_grade].empty()) return -1;
    const std::vector<std::uint32_t>& cards = grades_[in_grade];
    const double draw = rt::loop::current().rng().next();
    // With 5 cards a draw of 0.5 gives 2.5, cut to position 2. The min keeps a draw of 1.0 on the
    // last card.
    const auto position = std::min(cards.size() - 1, static_cast<std::size_t>(draw * static_cast<double>(cards.size())));
    return static_cast<std::int32_t>(cards[position]);
}

const std::vector<std::uint32_t>& local_data::grade_list(std::uint32_t in_grade) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::uint32_t> none;
    return card_enum::GRADE_COUNT <= in_grade ? none : grades_[in_grade];
}

void local_data::sort_data() {
    std::stable_sort(data_.begin(), data_.end(), [](const card_data& in_a, const card_data& in_b) {
        return std::make_tuple(in_a.is_new(), in_a.grade(), in_a.index()) >
               std::make_tuple(in_b.is_new(), in_b.grade(), in_b.index());
    });
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    for (auto& cards : grades_) cards.clear();
    std::string broken = table::read_records<card_data>(
        in_table, table::null_row::skip, [](card_data& out_row, const rt::json_value& in_row) { out_row.load(in_row); },
        [this](card_data&& in_row, std::size_t) {
            // Done before the row is moved away. A card of a grade outside the range stays in the
            // table but can never be drawn.
            if (card_enum::GRADE_COUNT > in_row.grade()) grades_[in_row.grade()].push_back(in_row.index());
            data_.push_back(std::move(in_row));
        });
    sort_data();
    return broken;
}

}  // namespace logic::card
