/*
 * Puts check rows into a fixed pool of three that is made once and reused on each fill. set_info
 * hides the whole pool, hands the targets to fill_next, which advances next_row_, and then spaces
 * the rows by how many were used. Tile targets go in before the score, so the score row is the one
 * that gives way when they take all the slots.
 */
#include "stages/game/result/fail/mission/detail_list_gpu.h"

#include <cmath>

#include "logic/game/game_end_data.h"
#include "logic/stage_data/stage_data_enum.h"
#include "stages/game/game_data.h"

namespace stages::game::result::fail::mission {

namespace {
// Vertical offsets from the list's top, by how many rows show.
constexpr double ONE_ROW[] = {30};
constexpr double TWO_ROWS[] = {0, 61};
// Steps of 50 against rows 48 high leave 2 between them; the first row moves above the list's
// origin to make room.
constexpr double THREE_ROWS[] = {-30, 20, 70};
}  // namespace

detail_list_gpu::detail_list_gpu() {
    for (auto& row : rows_) {
        row = std::make_shared<detail_gpu>();
        add_child(row);
    }
}

std::size_t detail_list_gpu::visible_count() const {
    std::size_t count = 0;
    for (const auto& row : rows_) count += row && row->visible() ? 1 : 0;
    return count;
}

void detail_list_gpu::fill_next(int in_type, double in_my_value, double in_target_value, std::uint32_t in_tile_index) {
    if (next_row_ >= ROW_COUNT || !rows_[next_row_]) return;
    rows_[next_row_++]->set_info(in_type, in_my_value, in_target_value, in_tile_index);
}

bool detail_list_gpu::set_info(const game_data* in_game_data, const logic::game::game_end_data* in_game_end_data) {
    if (!in_game_data || !in_game_end_data) return false;
    // Rows left from a longer earlier list would otherwise stay visible.
    for (const auto& row : rows_)
        if (row) row->hide();
    next_row_ = 0;
    if (logic::stage_data::stage_data_enum::CLEAR_TYPE_BREAK_TILE == in_game_end_data->clear_type()) {
        const auto& got = in_game_data->get_tile_dic();
        for (const auto& [tile, need] : in_game_data->clear_condition_tile_dic()) {
            // Fractions are cut before the zero check: a need of 0.5 becomes 0 and gets no row,
            // 2.9 becomes 2.
            const double target = std::trunc(need);
            if (0 == target) continue;
            const auto found = got.find(tile);
            // A tile with no entry in the run's counts is shown as 0 against its target.
            fill_next(detail_gpu::TYPE_ITEM, found == got.end() ? 0 : found->second, target, tile);
        }
    }
    fill_next(detail_gpu::TYPE_SCORE, in_game_end_data->total_score(), in_game_data->condition_star1());
    const std::size_t shown = next_row_;
    // One tile target plus the score gives shown = 2, so the rows sit at y 0 and 61. After clear
    // no row can be filled, shown stays 0 and the loop does nothing.
    const double* offsets = 1 == shown ? ONE_ROW : 2 == shown ? TWO_ROWS : THREE_ROWS;
    for (std::size_t i = 0; i < shown; ++i) rows_[i]->set_y(offsets[i]);
    return true;
}

bool detail_list_gpu::clear() {
    for (auto& row : rows_) {
        if (!row) continue;
        row->clear();
        row->remove_from_parent();
        row.reset();
    }
    next_row_ = 0;
    return true;
}

}  // namespace stages::game::result::fail::mission
