/*
 * Scores up to three candidate ways, her own column and the best one on each side, and returns the
 * column of the winner. The public call copies the enemies into member lists and resets the ways;
 * the centre is scanned first, then each side outwards from her, and the last step compares the
 * three. The scans share the board, hero and enemy members, so these must be filled before a
 * helper runs. A pickup outranks a plain score both within a side and in the final choice.
 */
#include "stages/game/tile/util/waypoint/util_tile_waypoint.h"

#include <cmath>
#include <cstdlib>

#include "logic/tile/tile_info_manager.h"
#include "logic/util/position.h"
#include "logic/util/util.h"
#include "obj/character/hero/ihero.h"
#include "obj/tile/tile.h"
#include "stages/game/tile/container/bridge_tiles.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/container/special_tiles.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::tile::util::waypoint {

namespace {
using logic::tile::tile_enum;
constexpr std::int32_t LEFT = -1;
constexpr std::int32_t RIGHT = 1;
}  // namespace

std::uint32_t util_tile_waypoint::find_auto_move_target(const tile_list* in_board,
                                                        const obj::character::hero::ihero* in_hero,
                                                        const std::vector<enemy>& in_enemies) {
    if (!in_board || !in_hero) return NO_TARGET;
    board_ = in_board;
    hero_ = in_hero;
    hero_col_ = in_hero->current_tile_x();
    const std::int32_t row = in_hero->current_tile_y();
    const std::int32_t row_btm = in_hero->current_tile_y_btm();
    // On a bridge she stays on it: it is the only way across.
    if (in_board->has_bridge(hero_col_, row_btm)) return static_cast<std::uint32_t>(hero_col_);

    enemy_cells_.clear();
    enemy_rects_.clear();
    enemy_velocities_.clear();
    // Rectangles and velocities are pushed in pairs and later read with one index. The cells list
    // can be shorter, since an enemy without cells adds nothing to it, so its indexes must not be
    // mixed with the other two.
    for (const enemy& each : in_enemies) {
        if (each.cells) enemy_cells_.push_back(*each.cells);
        enemy_rects_.push_back(each.rect);
        enemy_velocities_.push_back(each.velocity);
    }
    for (path_info& path : path_info_vec_) path.reset();

    if (!find_path_center(hero_col_, row_btm)) return NO_TARGET;
    find_path_left(row, row_btm);
    find_path_right(row, row_btm);
    return find_best_path();
}

bool util_tile_waypoint::find_path_center(std::int32_t in_col, std::int32_t in_row) {
    path_info& center = path_info_vec_[PATH_INDEX_CENTER];
    center.reset();
    center.set_find_col(in_col);
    // Without a grid the search ends here, except for row -1, where the scan finds no rows and
    // leaves the centre at score 0.
    if (-1 != in_row && !board_->container_tiles()) return false;
    const path_info found = calc_path_info(in_col, in_row);
    center.set_score(found.score());
    center.set_max_y(found.max_y());
    if (found.has_item()) center.set_tile_game_item_type_min_row(found.tile_game_item_type_min_row());
    return true;
}

void util_tile_waypoint::find_path_left(std::int32_t in_row, std::int32_t in_row_btm) {
    find_path_from_rows(path_info_vec_[PATH_INDEX_LEFT], LEFT, in_row, in_row_btm);
}

void util_tile_waypoint::find_path_right(std::int32_t in_row, std::int32_t in_row_btm) {
    find_path_from_rows(path_info_vec_[PATH_INDEX_RIGHT], RIGHT, in_row, in_row_btm);
}

// The first pass, from the lower row, tests whether the side is open. When it is and she straddles
// two rows, its findings are thrown away and the side is scanned again from the upper row. When it
// is not, the way stays reset with no column.
void util_tile_waypoint::find_path_from_rows(path_info& out_path, std::int32_t in_dir, std::int32_t in_row,
                                             std::int32_t in_row_btm) {
    out_path.reset();
    if (find_path_side(out_path, in_dir, in_row_btm) && in_row != in_row_btm) {
        out_path.reset();
        find_path_side(out_path, in_dir, in_row);
    }
}

// Walks outwards one column at a time, keeping the best so far. A column she cannot enter ends the
// walk, because she would have to pass through it to reach the next.
bool util_tile_waypoint::find_path_side(path_info& out_path, std::int32_t in_dir, std::int32_t in_row) {
    bool taken = false;
    for (std::int32_t col = hero_col_ + in_dir; col >= 0 && col < tile_enum::TILE_MAX_COL; col += in_dir) {
        path_info found = calc_path_info(col, in_row);
        // Blocked in its first row: nothing beyond it can be reached either.
        if (found.max_y() <= in_row) return taken;
        if (!check_enable_move(col, found.max_y(), in_dir)) return taken;
        // Each column of distance costs one point: from column 3 to column 5 a score of 700
        // becomes 698, enough to settle ties between equal columns.
        found.add_score(path_enum::SCORE_COL * std::abs(hero_col_ - col));
        // Once a pickup is held, another column must offer one in the same or a nearer row to
        // replace it; the farther column wins a tie. Without one the score decides, and a held
        // score of 0 gives way to anything, so the first column is taken even when its score is
        // negative.
        bool replace = false;
        if (out_path.has_item())
            replace = found.has_item() && found.tile_game_item_type_min_row() <= out_path.tile_game_item_type_min_row();
        else
            replace = !(path_enum::DEFAULT_SCORE != out_path.score() && found.score() < out_path.score());
        if (replace) {
            // The scan does not know its column as part of the result, so it is set before the
            // copy; otherwise the way would keep 999.
            found.set_find_col(col);
            out_path.copy_from(found);
            taken = true;
        }
    }
    return true;
}

path_info util_tile_waypoint::calc_path_info(std::int32_t in_col, std::int32_t in_row) const {
    path_info found;
    const std::int32_t start = std::max(in_row, 0);
    const auto* grid = board_->container_tiles();
    const std::int32_t row_count = grid ? static_cast<std::int32_t>(grid->length()) : 0;
    // From row 2 the scan covers rows 2 to 8, or fewer near the end of the grid. With no grid the
    // count is 0 and the loop body, which uses the grid unchecked, does not run.
    const std::int32_t end = std::min(start + SCAN_ROWS, row_count);
    const auto& table = logic::tile::tile_info_manager::getInstance();
    for (std::int32_t row = start; row < end; ++row) {
        // Set before the tests, so a blocking row counts as examined. A way blocked at once
        // therefore ends with its first row as the maximum, which the side walk relies on.
        found.set_max_y(row);
        std::optional<logic::tile::tile_index> index;
        const auto blocked = is_blocked(in_col, row, index);
        if (blocked && blocked_info::TYPE_MONSTER == blocked->type) break;
        if (index) {
            // A tile she cannot pass still counts for or against the way.
            found.add_score(path_enum::get_score(*index));
            if (blocked) break;
            const std::uint32_t kind = table.type(*index);
            if (tile_enum::TYPE_ITEM == kind || tile_enum::TYPE_GAME_ITEM == kind)
                found.set_tile_game_item_type_min_row(row);
        }
        // Reached for rows she can enter. An empty row, a passable coin and then a blocking wall
        // give 100 + 110 - 30 = 180.
        found.add_score(path_enum::SCORE_ROW);
    }
    return found;
}

std::optional<blocked_info> util_tile_waypoint::is_blocked(std::int32_t in_col, std::int32_t in_row,
                                                           std::optional<logic::tile::tile_index>& out_index) const {
    out_index.reset();
    if (is_blocked_by_enemy(in_col, in_row)) return blocked_info{blocked_info::TYPE_MONSTER, in_row};
    // A bridge hides a special tile in the same cell, and both hide an ordinary tile; an enemy was
    // tested before them and leaves the index empty.
    if (board_->container_bridge_tiles() && board_->container_bridge_tiles()->get_tile(in_col, in_row))
        out_index = tile_enum::TILE_BRIDGE;
    else if (board_->container_special_tiles() && board_->container_special_tiles()->get_tile(in_col, in_row))
        out_index = tile_enum::TILE_SPECIAL_TILE;
    else if (auto cell = board_->container_tiles()->get_tile(in_col, in_row))
        out_index = cell->index();
    if (out_index && !logic::tile::tile_info_manager::getInstance().is_enable_character_move_type(*out_index))
        return blocked_info{blocked_info::TYPE_TILE, in_row, *out_index};
    return std::nullopt;
}

bool util_tile_waypoint::is_blocked_by_enemy(std::int32_t in_col, std::int32_t in_row) const {
    const logic::util::position cell{static_cast<double>(in_col), static_cast<double>(in_row)};
    for (const rt::rect& cells : enemy_cells_)
        if (logic::util::util::is_inside(&cell, &cells, false)) return true;
    return false;
}

bool util_tile_waypoint::check_enable_move(std::int32_t in_col, std::int32_t in_row, std::int32_t in_dir) const {
    auto target = board_->container_tiles()->get_tile(in_col, in_row);
    if (!target) return true;
    const rt::rect tile_rect = target->rect();
    rt::rect at = hero_->rect();
    // The path runs to the far edge of the tile, less one unit so that the rectangles still
    // overlap. Going right from x 200 to a tile spanning 300 to 360 gives 159 and puts her at 359;
    // at speed 300 that takes 0.53 s, or 0.83 s with the margin.
    const double distance = LEFT == in_dir ? std::abs(at.right() - tile_rect.x) - 1
                                           : std::abs(at.x - tile_rect.right()) - 1;
    at.x += in_dir * distance;
    const double seconds = std::abs(distance / hero_->speed()) + CROSSING_MARGIN_SEC;
    return !will_be_collide_by_enemy(at, seconds);
}

bool util_tile_waypoint::will_be_collide_by_enemy(const rt::rect& in_at, double in_seconds) const {
    for (std::size_t i = 0; i < enemy_rects_.size(); ++i) {
        rt::rect ahead = enemy_rects_[i];
        // Moves the enemy to where it will be when she arrives: at 200 units per second and 0.83 s
        // it is 166 units lower.
        ahead.y += enemy_velocities_[i] * in_seconds;
        if (logic::util::util::is_collision_rect(&ahead, &in_at)) return true;
    }
    return false;
}

std::uint32_t util_tile_waypoint::find_best_path() const {
    const path_info& center = path_info_vec_[PATH_INDEX_CENTER];
    // Less than one full row's worth counts as blocked: a free row followed by a wall gives 70, an
    // enemy in the first row 0.
    const bool center_blocked = center.score() < path_enum::SCORE_ROW;
    path_info best;
    best.set_score(path_enum::MIN_SCORE);
    bool took_item = false;
    for (const path_info& path : path_info_vec_) {
        // With her own column open, a side way more than two columns off must reach a higher row
        // than the centre. A side that found nothing has column 999 and maximum -1, so it drops
        // out here too.
        if (!center_blocked && std::abs(path.find_col() - hero_col_) > NEAR_COLS && path.max_y() <= center.max_y())
            continue;
        if (path.has_item()) {
            const bool farther = best.has_item() &&
                                 (path.tile_game_item_type_min_row() > best.tile_game_item_type_min_row() ||
                                  (path.tile_game_item_type_min_row() == best.tile_game_item_type_min_row() &&
                                   path.score() < best.score()));
            if (!farther) {
                best.copy_from(path);
                took_item = true;
            }
        } else if (!took_item && path.score() >= best.score()) {
            best.copy_from(path);
        }
    }
    // An untouched side scores 0 and beats a centre at -30; its column 999 is then returned, which
    // equals NO_TARGET.
    return static_cast<std::uint32_t>(best.find_col());
}

}  // namespace stages::game::tile::util::waypoint
