#pragma once
// A player for road tests: it looks at the board the run shows and swipes a
// creature with a real finger, as a person would: the move a guide arrow
// points while it holds the board, else first a move that lines up three
// equal creatures near the heroine, else one that clears the cell in front
// of her. The board decides what a swipe does; the player only picks.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "logic/tile/tile_enum.h"
#include "logic/tile/tile_info_manager.h"
#include "obj/tile/tile.h"
#include "runtime/app/app.h"
#include "runtime/display/stage.h"
#include "stages/game/stage_field.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/help_tile/tile_guide.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_tile_move.h"

namespace kolu_test {

class board_player {
public:
    static constexpr int COLS = 7;
    // Rows ahead of the heroine the player looks at.
    static constexpr int LOOK_AHEAD = 4;

    struct move {
        int col = 0;
        int row = 0;
        int dcol = 0;
        int drow = 0;
    };

    board_player(rt::app& in_app, stages::game::stage_field& in_field) : app_(in_app), field_(in_field) {}

    // A swipe of a cell's tile one cell in a direction of the board's moves
    // (util_tile_move's MOVE_*; rows count upwards).
    static move toward(int in_col, int in_row, std::uint32_t in_dir) {
        using stages::game::tile::util::util_tile_move;
        move made{in_col, in_row, 0, 0};
        switch (in_dir) {
            case util_tile_move::MOVE_LEFT: made.dcol = -1; break;
            case util_tile_move::MOVE_RIGHT: made.dcol = 1; break;
            case util_tile_move::MOVE_TOP: made.drow = 1; break;
            default: made.drow = -1; break;
        }
        return made;
    }

    // Picks a move on the board as it stands; none when nothing helps.
    std::optional<move> pick() const {
        auto* board = field_.tile_list();
        auto* hero = field_.hero();
        if (!board || !hero || !board->container_tiles()) return std::nullopt;
        // A guide that holds the board takes only the move it points.
        if (const auto* guide = board->find_stop_near_guide())
            return toward(guide->tile_x(), guide->tile_y(), guide->dir());
        const int hero_col = hero->current_tile_x();
        const int hero_row = std::max(0, hero->current_tile_y());
        const int top = std::min(static_cast<int>(board->tile_length()), hero_row + LOOK_AHEAD + 1);
        // The nearest creature in her column is moved out of her way first.
        for (int row = hero_row; row < top; ++row) {
            if (kind(hero_col, row) == EMPTY) continue;
            if (!is_creature(hero_col, row)) break;
            for (const int dc : {1, -1})
                if (in_board(hero_col + dc) && kind(hero_col + dc, row) == EMPTY) return move{hero_col, row, dc, 0};
            for (const auto& [dc, dr] : DIRECTIONS)
                if (makes_three(hero_col, row, dc, dr, top)) return move{hero_col, row, dc, dr};
            // Boxed in: make room beside it by moving a neighbour on.
            for (const int dc : {1, -1}) {
                const int side = hero_col + dc;
                if (!is_creature(side, row)) continue;
                if (kind(side + dc, row) == EMPTY && in_board(side + dc)) return move{side, row, dc, 0};
                for (const int dr : {1, -1})
                    if (row + dr >= 0 && row + dr < top && kind(side, row + dr) == EMPTY) return move{side, row, 0, dr};
            }
            break;
        }
        for (int row = hero_row; row < top; ++row)
            for (int col = 0; col < COLS; ++col)
                for (const auto& [dc, dr] : DIRECTIONS)
                    if (makes_three(col, row, dc, dr, top)) return move{col, row, dc, dr};
        return std::nullopt;
    }

    // A quick swipe of a cell's tile by one cell, through the pointer.
    bool play(const move& in_move) {
        auto tile = field_.tile_list()->container_tiles()->get_tile(in_move.col, in_move.row);
        if (!tile) return false;
        const rt::rect box = tile->bounds_in(app_.get_stage().get());
        const double x = box.x + box.width / 2;
        const double y = box.y + box.height / 2;
        // Rows count upwards on the board, y grows downwards on the screen.
        const double to_x = x + in_move.dcol * box.width * 0.6;
        const double to_y = y - in_move.drow * box.height * 0.6;
        app_.pointer_down(x, y);
        app_.frame();
        app_.pointer_move((x + to_x) / 2, (y + to_y) / 2, true);
        app_.frame();
        app_.pointer_move(to_x, to_y, true);
        app_.frame();
        app_.pointer_up(to_x, to_y);
        app_.frame();
        return true;
    }

private:
    static constexpr std::uint32_t EMPTY = 0;
    static constexpr std::uint32_t OTHER = 0xffffffffu;
    static constexpr std::array<std::pair<int, int>, 4> DIRECTIONS{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

    static bool in_board(int in_col) { return 0 <= in_col && in_col < COLS; }

    // The creature kind in a cell, EMPTY for a free cell, OTHER for anything
    // that is not a movable creature (coins, obstacles, items, off the board).
    std::uint32_t kind(int in_col, int in_row) const {
        if (!in_board(in_col) || in_row < 0) return OTHER;
        auto tile = field_.tile_list()->container_tiles()->get_tile(in_col, in_row);
        if (!tile) return EMPTY;
        const auto& info = logic::tile::tile_info_manager::getInstance();
        if (logic::tile::tile_enum::TYPE_NORMAL != info.type(tile->index()) || !info.is_enable_move(tile->index()))
            return OTHER;
        return static_cast<std::uint32_t>(tile->index());
    }
    bool is_creature(int in_col, int in_row) const {
        const std::uint32_t k = kind(in_col, in_row);
        return k != EMPTY && k != OTHER;
    }

    // Whether moving the creature at (col, row) one cell lines up three or
    // more equal creatures, by a slide into a free cell or a swap.
    bool makes_three(int in_col, int in_row, int in_dc, int in_dr, int in_top) const {
        if (!is_creature(in_col, in_row)) return false;
        const int to_col = in_col + in_dc;
        const int to_row = in_row + in_dr;
        if (!in_board(to_col) || to_row < 0 || to_row >= in_top) return false;
        const std::uint32_t moved = kind(in_col, in_row);
        const std::uint32_t there = kind(to_col, to_row);
        if (there == OTHER) return false;
        const auto at = [&](int c, int r) -> std::uint32_t {
            if (c == to_col && r == to_row) return moved;
            if (c == in_col && r == in_row) return there;
            return kind(c, r);
        };
        const auto line = [&](int c, int r, std::uint32_t k) {
            if (k == EMPTY || k == OTHER) return false;
            int across = 1;
            for (int x = c - 1; at(x, r) == k; --x) ++across;
            for (int x = c + 1; at(x, r) == k; ++x) ++across;
            int up = 1;
            for (int y = r - 1; y >= 0 && at(c, y) == k; --y) ++up;
            for (int y = r + 1; y < in_top && at(c, y) == k; ++y) ++up;
            return across >= 3 || up >= 3;
        };
        return line(to_col, to_row, moved) || line(in_col, in_row, there);
    }

    rt::app& app_;
    stages::game::stage_field& field_;
};

}  // namespace kolu_test
