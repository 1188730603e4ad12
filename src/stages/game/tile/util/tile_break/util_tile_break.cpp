/*
 * Finds lines of equal tiles through a cell, breaks them and leaves coins, a dice or a super item
 * behind. break_tile handles one moved tile, break_all a dragged tile followed by a scan of the
 * board; both pack the board, the mode flags and the list of broken cells into a context.
 * break_line measures a run with find_run, turns it into groups of cells for
 * make_break_tile_using_data and then lays coins. check_crossing reads the list those calls
 * filled, so it has to run after both directions are broken. Points for the lines follow through
 * add_score_.
 */
#include "stages/game/tile/util/tile_break/util_tile_break.h"

#include <algorithm>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/help/help_enum.h"
#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "logic/tile/tile_info_manager.h"
#include "logic/user/user_data.h"
#include "obj/tile/tile.h"
#include "obj/tile/tile_kinds.h"
#include "obj/tile/util_tile.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/effect/attack_effect.h"
#include "stages/game/effect/score_effect.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/game_data.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/container/special_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/tile_break/tile_break_queue.h"

namespace stages::game::tile::util::tile_break {

namespace {
using logic::help::help_enum;
using logic::score::score_enum;
using logic::tile::tile_enum;
using position = logic::util::position;

std::uint32_t points(logic::score::score_type in_type) {
    return logic::score::local_data::getInstance().get_score(in_type);
}

// A group in the run's own frame: along the line from its start, across it.
struct shape {
    // Offset in cells from the run's first cell, so -1 lies one cell before the line; count cells
    // then follow in the line's own direction.
    int along;
    int across;
    std::uint32_t count;
};

// The wide patterns of a horizontal line; a vertical line takes them with
// "across" turned the other way, which is how the table of groups reads.
const std::vector<shape> WIDE_3 = {{-1, 0, 5}, {0, 1, 3}, {0, -1, 3}, {1, 2, 1}, {1, -2, 1}};
// A run at columns 2 to 5 takes columns 0 to 7 of its own row, columns 2 to 5 of the rows next to
// it and columns 3 and 4 two rows away, 20 cells in all. The line itself must stay in the first
// group, because only that group breaks at once and lay_coins fills its cells right afterwards.
const std::vector<shape> WIDE_4 = {{-2, 0, 8}, {0, 1, 4}, {0, -1, 4}, {1, 2, 2}, {1, -2, 2}};

// The groups a four-line adds beside itself, by the player's card level;
// t is the moved cell's place in the line, d the side.
std::vector<shape> effect_groups(std::uint32_t in_level, int in_t, int in_d) {
    // A four-line has places 0 to 3. Splitting at 2 keeps each added strip within the line's
    // length and beside the moved cell.
    const bool low = in_t < 2;
    switch (in_level) {
        case tile_enum::TILE_4_EFFECT_2:
            return {{low ? 0 : 2, in_d, 2}};
        case tile_enum::TILE_4_EFFECT_3:
            return {{low ? 0 : 2, in_d, 2}, {in_t, 2 * in_d, 1}};
        case tile_enum::TILE_4_EFFECT_4:
            // Three cells starting at 2 would pass the line's end, so the upper half starts at 1
            // and covers places 1 to 3.
            return {{low ? 0 : 1, in_d, 3}, {in_t, 2 * in_d, 1}};
        case tile_enum::TILE_4_EFFECT_5:
            return low ? std::vector<shape>{{0, in_d, 3}, {0, 2 * in_d, 2}}
                       : std::vector<shape>{{1, in_d, 3}, {2, 2 * in_d, 2}};
        // Any other level adds just the one cell beside the moved one.
        default:
            return {{in_t, in_d, 1}};
    }
}

std::vector<tile_break_data> to_groups(const std::vector<shape>& in_shapes, int in_col, int in_row,
                                       bool in_horizontal) {
    std::vector<tile_break_data> groups;
    for (const shape& s : in_shapes) {
        // For a horizontal run at (3, 2) the shape {0, 1, 4} starts at (3, 3); for a vertical run
        // the sign turns and it starts at (2, 2). The groups don't hold their direction, so the
        // caller must hand the matching column and row steps to make_break_tile_using_data.
        const int across = in_horizontal ? s.across : -s.across;
        groups.push_back({in_horizontal ? position(in_col + s.along, in_row + across)
                                        : position(in_col + across, in_row + s.along),
                          s.count});
    }
    return groups;
}

int cell_x(const position& in_p) { return static_cast<int>(in_p.x); }
int cell_y(const position& in_p) { return static_cast<int>(in_p.y); }
}  // namespace

// Walks back from the examined cell to the start of the run, then forward to the cell after its
// end. The result begins at the lowest column or row, whichever cell of the run was examined.
util_tile_break::run util_tile_break::find_run(tile_list& in_board, logic::tile::tile_index in_kind, int in_col,
                                               int in_row, bool in_horizontal) const {
    const auto& grid = *in_board.container_tiles();
    const int dc = in_horizontal ? 1 : 0;
    const int dr = in_horizontal ? 0 : 1;
    // An absent cell ends the run just as a different kind does.
    auto holds = [&](int in_c, int in_r) {
        auto cell = grid.get_tile(in_c, in_r);
        return cell && cell->index() == in_kind;
    };
    int c = in_col;
    int r = in_row;
    while (holds(c - dc, r - dr)) {
        c -= dc;
        r -= dr;
    }
    run found{c, r, 0};
    int ec = c;
    int er = r;
    // The examined cell counts without being looked at, because breaking the horizontal line may
    // already have changed it when the vertical one is measured. With equal tiles at rows 3 and 4
    // and row 5 examined, the walk back stops at 3 and the length is 6 - 3 = 3.
    while ((ec == in_col && er == in_row) || holds(ec, er)) {
        ec += dc;
        er += dr;
    }
    found.length = std::max(1, in_horizontal ? ec - c : er - r);
    return found;
}

// Applied to the examined cell only; the other cells of a run are compared by kind alone in
// find_run.
bool util_tile_break::is_suitable_tile(tile_list& in_board, int in_col, int in_row) const {
    auto cell = in_board.container_tiles()->get_tile(in_col, in_row);
    auto& table = logic::tile::tile_info_manager::getInstance();
    return cell && tile_enum::TYPE_NORMAL == table.type(cell->index()) && table.is_enable_move(cell->index());
}

bool util_tile_break::is_enable_break_tile(const obj::tile::tile* in_tile) const {
    // The null test comes first because the caller passes on whatever get_tile returned, which may
    // be nothing.
    if (!in_tile || tile_enum::TILE_WALL == in_tile->index()) return false;
    auto& table = logic::tile::tile_info_manager::getInstance();
    return tile_enum::TYPE_TRANSPARENT != table.type(in_tile->index()) && table.is_enable_break_type(in_tile->index());
}

bool util_tile_break::make_break_tile_using_data(tile_list& in_board, const std::vector<tile_break_data>& in_groups,
                                                 int in_col_step, int in_row_step, cell_list& io_broken,
                                                 std::uint32_t in_break_type, bool in_make_coin) {
    const bool is_fever = in_board.owner() && in_board.owner()->brain().is_fever_mode();
    const std::uint32_t box = points(is_fever ? score_enum::TYPE_FEVER_SPECIAL_TILE : score_enum::TYPE_SPECIAL_TILE);
    const std::uint32_t box2 =
        points(is_fever ? score_enum::TYPE_FEVER_SPECIAL_TILEx2 : score_enum::TYPE_SPECIAL_TILEx2);
    for (std::size_t i = 0; i < in_groups.size(); ++i) {
        const double delay = GROUP_DELAY * static_cast<double>(i);
        for (std::uint32_t n = 0; n < in_groups[i].count; ++n) {
            const int col = cell_x(in_groups[i].start) + in_col_step * static_cast<int>(n);
            const int row = cell_y(in_groups[i].start) + in_row_step * static_cast<int>(n);
            // Recorded before the test below, so the list also holds pattern cells that are empty,
            // unbreakable or off the board. It tells which cells were aimed at, not which tiles
            // were removed.
            io_broken.emplace_back(col, row);
            auto cell = in_board.container_tiles()->get_tile(col, row);
            if (!is_enable_break_tile(cell.get())) continue;
            // The box scores right away, even when the tile on its cell is only queued. A box on a
            // cell without a breakable tile is not reached.
            check_break_special_tile(in_board, col, row, box, box2);
            // Group 0 goes at once and the rest wait in the queue, group 2 for 2 x 0.15 = 0.3 s.
            // The queue takes an unsigned column, so a negative one, which a wide pattern at the
            // left edge can produce, must be kept out.
            if (0 == i)
                in_board.break_tile(cell, in_break_type, in_make_coin, tile_enum::TILE_COIN);
            else if (col >= 0)
                in_board.tile_break_queue()->add({static_cast<std::uint32_t>(col), row, delay, in_break_type,
                                                  in_make_coin, tile_enum::TILE_COIN});
        }
    }
    return true;
}

// Lays in_count coins, one per step from in_start; a count of 0 lays none and still returns true.
bool util_tile_break::make_coin_tile(tile_list& in_board, const position& in_start, int in_col_step, int in_row_step,
                                     std::uint32_t in_count, logic::tile::tile_index in_coin) {
    auto& grid = *in_board.container_tiles();
    for (std::uint32_t n = 0; n < in_count; ++n) {
        const int col = cell_x(in_start) + in_col_step * static_cast<int>(n);
        const int row = cell_y(in_start) + in_row_step * static_cast<int>(n);
        // A king coin takes the cell whatever stands there; a plain coin needs it empty.
        if (tile_enum::TILE_KING_COIN == in_coin) grid.remove_tile_totally_by_index(col, row, false);
        grid.make_tile(col, row, in_coin);
    }
    return true;
}

bool util_tile_break::make_coin_tile_using_data(tile_list& in_board, int in_col_step, int in_row_step,
                                                const std::vector<make_coin_data>* in_coins) {
    if (!in_coins || in_coins->empty()) return false;
    // Each entry brings its own position and a count of 1, so the steps are multiplied by 0 and
    // have no effect here.
    for (const auto& coin : *in_coins)
        make_coin_tile(in_board, coin.pos, in_col_step, in_row_step, 1, logic::tile::to_tile_index(coin.type));
    return true;
}

bool util_tile_break::check_break_special_tile(tile_list& in_board, int in_col, int in_row, std::uint32_t in_points,
                                               std::uint32_t in_double_points) {
    auto box = in_board.container_special_tiles()->get_tile(in_col, in_row);
    // The cast gives null for an empty cell as well as for a tile of another class, so one test
    // covers both and box can be used below.
    auto* kind = dynamic_cast<obj::tile::tile_special_tile*>(box.get());
    istage_field* stage = in_board.owner();
    if (!kind || !stage) return false;
    // These points belong to no line, hence NO_MATCH_KIND in place of a match kind.
    stage->add_score(2 == kind->life() ? in_double_points : in_points, istage_field::NO_MATCH_KIND);
    if (auto* numbers = stage->score_effect())
        numbers->make_effect(position(in_col, in_row), in_points, in_board.y(),
                             obj::tile::util_tile::get_tile_text_color(box->index()));
    return true;
}

void util_tile_break::lay_coins(context& io, const run& in_run, bool in_horizontal, std::uint32_t in_size) {
    const int dc = in_horizontal ? 1 : 0;
    const int dr = in_horizontal ? 0 : 1;
    const position start(in_run.col, in_run.row);
    const position second(in_run.col + dc, in_run.row + dr);
    if (io.is_fever) {
        // King coins fill the inside of the line and leave its two ends out: size 3 gives 1, size
        // 4 gives 2, size 5 gives 3. The subtraction is unsigned, so in_size must not be below 2;
        // the callers pass 3 to 5.
        make_coin_tile(io.board, second, dc, dr, in_size - 2, tile_enum::TILE_KING_COIN);
        return;
    }
    // Three leaves a single coin in the middle, four and five a coin on each cell. In a run longer
    // than five only the first five cells get coins, since in_size is capped.
    if (3 == in_size) make_coin_tile(io.board, second, dc, dr, 1, tile_enum::TILE_COIN);
    else make_coin_tile(io.board, start, dc, dr, in_size, tile_enum::TILE_COIN);
}

// Returns the size of the run, capped at 5; below 3 nothing was changed. The kind is passed in
// rather than read from the board, because a call for the other direction may already have
// replaced the tile.
std::uint32_t util_tile_break::break_line(context& io, int in_col, int in_row, bool in_horizontal,
                                          logic::tile::tile_index kind) {
    const run found = find_run(io.board, kind, in_col, in_row, in_horizontal);
    // A run of 6 follows the rules of five, while found.length keeps the true length so that
    // make_match_5_tile breaks it whole.
    const std::uint32_t size = static_cast<std::uint32_t>(std::min(found.length, 5));
    if (size < 3) return size;
    const int dc = in_horizontal ? 1 : 0;
    const int dr = in_horizontal ? 0 : 1;
    istage_field* stage = io.board.owner();
    const std::uint32_t one = points(score_enum::TYPE_ONE_TILE);
    // Only the number drawn at the cell; the score itself is added by check_add_score.
    std::uint32_t shown = 0;
    auto& sound = sound::SoundManager::getInstance();

    if (5 == size) {
        make_match_5_tile(io, found, in_horizontal, kind, in_col, in_row);
        shown = 5 * one + points(score_enum::TYPE_ADD_TILE_5);
        sound.play_matching_efect(sound::sound_enum::SOUND_TILE_EXPLOSION_TILE5);
    } else {
        const bool is_four = 4 == size;
        std::vector<tile_break_data> groups;
        if (io.is_wide) {
            groups = to_groups(is_four ? WIDE_4 : WIDE_3, found.col, found.row, in_horizontal);
        } else {
            groups.push_back({position(found.col, found.row), size});
            // Side groups depend on the direction of the move, so lines found by the board scan,
            // where dir is 0, break without them.
            if (is_four && 0 != io.dir) {
                const int t = in_horizontal ? in_col - found.col : in_row - found.row;
                // Dir 4 is a move to a lower row and dir 1 to a lower column, so d then points on
                // in the direction of travel. For other directions, a move along the line
                // included, d is 1.
                const bool toward_low = in_horizontal ? 4 == io.dir : 1 == io.dir;
                const int d = toward_low ? -1 : 1;
                // effect_groups speaks of the rows above or below a horizontal line;
                // to_groups turns "across" for a vertical one, so undo that here.
                const int side = in_horizontal ? d : -d;
                // A tile coming from a higher row into column 3 of a run that starts at (1, 5) has
                // t = 2 and side = -1, so TILE_4_EFFECT_2 adds columns 3 and 4 of row 4.
                for (const auto& g : to_groups(
                         effect_groups(logic::user::user_data::getInstance().tile_effect_type(), t, side), found.col,
                         found.row, in_horizontal))
                    groups.push_back(g);
            }
        }
        // This has to precede lay_coins, which puts its coins on cells of the same run. The last
        // argument is true in fever alone: super power widens the pattern but asks for no coins
        // from the broken tiles.
        make_break_tile_using_data(io.board, groups, dc, dr, io.broken,
                                   is_four ? tile_enum::BREAK_TYPE_4TILE : tile_enum::BREAK_TYPE_3TILE,
                                   io.is_wide && io.is_fever);
        shown = is_four ? 4 * one + points(score_enum::TYPE_ADD_TILE_4) : 3 * one;
        lay_coins(io, found, in_horizontal, size);
        if (is_four && stage) stage->check_show_help_popup(help_enum::TYPE_TILE4, false);
        sound.play_matching_efect(is_four ? sound::sound_enum::SOUND_TILE_EXPLOSION_TILE4
                                          : sound::sound_enum::SOUND_TILE_EXPLOSION_TILE3);
    }
    if (stage && stage->score_effect())
        stage->score_effect()->make_effect(position(in_col, in_row), shown, io.board.y(),
                                           obj::tile::util_tile::get_tile_text_color(kind));
    return size;
}

void util_tile_break::make_match_5_tile(context& io, const run& in_run, bool in_horizontal,
                                        logic::tile::tile_index in_kind, int in_col, int in_row) {
    const int dc = in_horizontal ? 1 : 0;
    const int dr = in_horizontal ? 0 : 1;
    // The whole run, however long, forms a single group, so no part of it waits in the queue.
    make_break_tile_using_data(io.board,
                               {{position(in_run.col, in_run.row), static_cast<std::uint32_t>(in_run.length)}}, dc, dr,
                               io.broken, tile_enum::BREAK_TYPE_5TILE, false);
    lay_coins(io, in_run, in_horizontal, 5);
    auto& grid = *io.board.container_tiles();
    // In fever or with super power no dice is left; the conversion of the matched kind starts at
    // once instead. The count before it needs a tile on the examined cell for its position and is
    // skipped when the cell is empty.
    if (io.is_wide) {
        if (auto standing = grid.get_tile(in_col, in_row))
            grid.add_get_tile_count(tile_enum::TILE_MAKE_EMPTY, standing->real_x(), standing->real_y(), true);
        io.board.convert_same_type_to_empty_tile_start(in_kind);
        return;
    }
    // A line made by a move gets the dice on the moved cell. Dir 0 has no such cell, so the third
    // of the run is taken: column 3 for a run from column 1.
    const int dice_col = 0 != io.dir ? in_col : in_run.col + 2 * dc;
    const int dice_row = 0 != io.dir ? in_row : in_run.row + 2 * dr;
    // lay_coins ran just before, so a coin may stand here and has to give way to the dice.
    grid.remove_tile_by_index(dice_col, dice_row, false);
    auto dice = std::dynamic_pointer_cast<obj::tile::tile_make_empty>(
        grid.make_tile(dice_col, dice_row, tile_enum::TILE_MAKE_EMPTY));
    // Null when no tile was made or it is of another class; the line then ends without a dice.
    if (!dice) return;
    dice->set_origin_convert_type(in_kind);
    if (io.board.owner()) io.board.owner()->check_show_help_popup(help_enum::TYPE_MAGIC_DICE, false);
}

// A cell taken by two lines is listed twice, and the first such cell in list order is used, so one
// call makes at most one super item. The cells (2, 4), (3, 4), (4, 4) followed by (4, 4), (4, 5),
// (4, 6) give (4, 4).
void util_tile_break::check_crossing(context& io, const cell_list& in_cells) {
    const position* crossing = nullptr;
    for (std::size_t i = 0; i < in_cells.size() && !crossing; ++i)
        for (std::size_t j = i + 1; j < in_cells.size(); ++j)
            if (cell_x(in_cells[i]) == cell_x(in_cells[j]) && cell_y(in_cells[i]) == cell_y(in_cells[j])) {
                crossing = &in_cells[i];
                break;
            }
    if (!crossing) return;
    const int x = cell_x(*crossing);
    const int y = cell_y(*crossing);
    auto& grid = *io.board.container_tiles();
    istage_field* stage = io.board.owner();
    if (CORNER_FULL_SET == logic::dress_room::full_set::full_set_manager::getInstance().equip_full_set_index()) {
        auto listed = [&](int in_c, int in_r) {
            return std::any_of(in_cells.begin(), in_cells.end(),
                               [&](const position& p) { return cell_x(p) == in_c && cell_y(p) == in_r; });
        };
        const bool right = listed(x + 1, y);
        const bool up = listed(x, y + 1);
        // The corner is the diagonal cell between a horizontal and a vertical arm, with right and
        // up preferred when both sides are listed. For the crossing at (4, 4) above, right is
        // false and up is true, which gives (3, 5).
        const int cc = right ? x + 1 : up ? x - 1 : x - 1;
        const int cr = right && up ? y + 1 : right ? y - 1 : up ? y + 1 : y - 1;
        if (auto corner = grid.get_tile(cc, cr)) {
            if (stage && stage->attack_effect())
                stage->attack_effect()->make(
                    0, obj::tile::util_tile::calc_real_pos(cc, cr, static_cast<int>(io.board.y())));
            if (stage && stage->tile_effect())
                stage->tile_effect()->make_effect(corner.get(), tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_NONE, false);
            grid.remove_tile(corner, true);
        }
    }
    // While super power remains no item is made, though the corner above has already been dealt
    // with.
    if (stage && 0 < stage->game_data().super_power_remain_count()) return;
    if (auto standing = grid.get_tile(x, y)) {
        // A dice left by a line of five keeps its place and no super item is made. Another tile,
        // such as a coin from lay_coins, is removed for it.
        if (tile_enum::TILE_MAKE_EMPTY == standing->index()) return;
        grid.remove_tile_by_index(x, y, false);
    }
    if (!grid.make_tile(x, y, tile_enum::TILE_ITEM_SUPER)) return;
    if (stage) stage->check_show_help_popup(help_enum::TYPE_TILE_3X3, false);
}

util_tile_break::cell_list util_tile_break::break_tile(tile_list& in_board,
                                                       const std::shared_ptr<obj::tile::tile>& in_tile, int in_col,
                                                       int in_row, int in_prev_col, int in_prev_row) {
    cell_list broken;
    istage_field* stage = in_board.owner();
    if (!in_tile || !stage || !in_board.container_tiles() || !is_suitable_tile(in_board, in_col, in_row)) return broken;
    // The codes break_line expects: 1 lower column, 2 higher column, 3 higher row, 4 lower row. A
    // column change wins over a row change, and a tile that did not move ends the call.
    std::uint32_t dir = 0;
    if (in_col > in_prev_col) dir = 2;
    else if (in_col < in_prev_col) dir = 1;
    else if (in_row > in_prev_row) dir = 3;
    else if (in_row < in_prev_row) dir = 4;
    if (0 == dir) return broken;
    const bool is_fever = stage->brain().is_fever_mode();
    // Decided once, so both directions of the move follow the same rules whatever breaking the
    // first one does to the stage.
    const bool is_wide = is_fever || 0 < stage->game_data().super_power_remain_count();
    context io{in_board, is_fever, is_wide, dir, broken};
    const std::uint32_t h = break_line(io, in_col, in_row, true, in_tile->index());
    const std::uint32_t v = break_line(io, in_col, in_row, false, in_tile->index());
    // Neither line was broken, so the list is still empty and use_super_power is not called.
    if (h < 3 && v < 3) return broken;
    check_crossing(io, broken);
    add_score_.check_add_score(in_board, h, v, logic::tile::to_number(in_tile->index()), is_fever);
    // Has to stay behind check_crossing, which still reads the remaining super power count.
    stage->use_super_power();
    return broken;
}

// Examines one cell and returns how many columns the scan advances. It is at least 1, so the
// scan's loop ends; a match of three from column 1 returns 3 and the scan goes on at column 4.
std::uint32_t util_tile_break::break_all_internal(context& io, int in_col, int in_row) {
    if (!is_suitable_tile(io.board, in_col, in_row)) return 1;
    // A list of its own limits check_crossing to the lines of this cell. In the shared list, a
    // cell also taken by an earlier match would pass for a crossing.
    cell_list cells;
    context own{io.board, io.is_fever, io.is_wide, io.dir, cells};
    auto examined = io.board.container_tiles()->get_tile(in_col, in_row);
    const logic::tile::tile_index kind = examined->index();
    // Measured before break_line changes the very tiles it counts, because extra needs the full
    // run afterwards.
    const run across = find_run(io.board, kind, in_col, in_row, true);
    const std::uint32_t h = break_line(own, in_col, in_row, true, kind);
    const run up = find_run(io.board, kind, in_col, in_row, false);
    const std::uint32_t v = break_line(own, in_col, in_row, false, kind);
    if (h < 3 && v < 3) return std::max<std::uint32_t>(h, 1);
    // Lines through the broken cells the other way break too, unscored; the
    // broken cell itself counts as one of them.
    auto extra = [&](const run& in_line, bool in_horizontal) {
        // Dir 0 gives these lines no side groups and puts the dice of a five on its third cell.
        // Boxes on their cells still score, through make_break_tile_using_data.
        context stem{io.board, io.is_fever, io.is_wide, 0, cells};
        for (int n = 0; n < in_line.length; ++n) {
            const int c = in_line.col + (in_horizontal ? n : 0);
            const int r = in_line.row + (in_horizontal ? 0 : n);
            break_line(stem, c, r, !in_horizontal, kind);
        }
    };
    if (h >= 3) extra(across, true);
    if (v >= 3) extra(up, false);
    // Placed after the extra lines so that a crossing on another cell of the two lines is found
    // too.
    check_crossing(own, cells);
    add_score_.check_add_score(io.board, h, v, logic::tile::to_number(kind), io.is_fever);
    io.broken.insert(io.broken.end(), cells.begin(), cells.end());
    return std::max<std::uint32_t>(h, 1);
}

util_tile_break::cell_list util_tile_break::break_all(tile_list& in_board, int in_col, int in_row,
                                                      std::uint32_t in_dir) {
    cell_list broken;
    istage_field* stage = in_board.owner();
    if (!stage || !in_board.container_tiles() || 0 == in_board.tile_length()) return broken;
    const bool is_fever = stage->brain().is_fever_mode();
    const bool is_wide = is_fever || 0 < stage->game_data().super_power_remain_count();
    context io{in_board, is_fever, is_wide, in_dir, broken};
    // The dragged tile goes first, with its direction; the scan would break the same lines with
    // dir 0, losing the side groups and the dice's place on the moved cell.
    break_all_internal(io, in_col, in_row);
    const int rows = static_cast<int>(in_board.tile_length());
    context scan{in_board, is_fever, is_wide, 0, broken};
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < tile_enum::TILE_MAX_COL;)
            col += static_cast<int>(break_all_internal(scan, col, row));
    // Called once however many lines broke, and not at all when none did.
    if (!broken.empty()) stage->use_super_power();
    return broken;
}

}  // namespace stages::game::tile::util::tile_break
