/*
 * Decides what a new board row holds and turns the decisions into tiles. make_tiles walks the
 * columns from left to right: get_tile_type settles the kind, and make_tile_at_tile_list takes a
 * pooled tile or makes a new one. make_special_tiles picks boxes for cells that already hold a
 * tile, so its row must be on the board first. Finished rows are read from the board view, newest
 * last; make_tiles does not append its row, which is left to the caller. The pool and the two
 * texture caches are kept between calls until they are cleared.
 */
#include "obj/tile/logic/tile_generator.h"

#include <algorithm>
#include <memory>

#include "common_lib/image/image_manager.h"
#include "common_lib/owner/owners.h"
#include "logic/help/help_enum.h"
#include "logic/tile/tile_info_manager.h"
#include "obj/tile/tile_factory.h"
#include "obj/tile/tile_pool.h"
#include "obj/tile/util_tile.h"
#include "obj/wall/wall_enum.h"
#include "runtime/core/loop.h"
#include "runtime/display/container.h"
#include "stages/game/chapter/chapter_manager.h"
#include "stages/game/fever/logic/fever_data.h"
#include "stages/game/fever/logic/local_data.h"
#include "stages/game/game_data.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/util/chapter_data.h"

namespace obj::tile::logic {

using ::logic::tile::tile_enum;
using ::logic::tile::tile_index;
using ::logic::tile::tile_info_manager;

namespace {
using t = tile_enum;
using ::logic::help::help_enum;
constexpr int COLS = t::TILE_MAX_COL;

rt::random& random_source() { return rt::loop::current().rng(); }

// Outside the board, beyond a short row and in an empty cell the answer is TILE_NONE alike, so the
// scans below may step past an edge or to row -1 without a check of their own.
tile_index index_at(const tile_rows& in_rows, int in_col, int in_row) {
    if (in_col < 0 || COLS <= in_col || in_row < 0 || static_cast<int>(in_rows.size()) <= in_row) return t::TILE_NONE;
    const tile_row& row = in_rows[static_cast<std::size_t>(in_row)];
    if (static_cast<int>(row.size()) <= in_col || !row[static_cast<std::size_t>(in_col)]) return t::TILE_NONE;
    return row[static_cast<std::size_t>(in_col)]->index();
}

// Asks for presence, whatever the kind; the checks on special_tiles need no more than that.
bool has_tile_at(const tile_rows& in_rows, int in_col, int in_row) {
    if (in_col < 0 || COLS <= in_col || in_row < 0 || static_cast<int>(in_rows.size()) <= in_row) return false;
    const tile_row& row = in_rows[static_cast<std::size_t>(in_row)];
    return in_col < static_cast<int>(row.size()) && row[static_cast<std::size_t>(in_col)];
}

// The codes of a wall row's cell; none beyond a short row or for an empty cell.
const wall::wall_cell* codes_of(const std::optional<wall::wall_row>& in_wall_row, int in_col) {
    if (!in_wall_row || static_cast<int>(in_wall_row->size()) <= in_col) return nullptr;
    const wall::wall_cell& cell = (*in_wall_row)[static_cast<std::size_t>(in_col)];
    return cell.empty() ? nullptr : &cell;
}

// Needs a non-empty cell, which codes_of ensures by returning null for an empty one. A code that
// stands twice takes two of the picks: in {a, a, b} it holds two indexes out of three.
tile_index draw_code(const wall::wall_cell& in_codes) {
    const int pick = random_source().next_int(static_cast<int>(in_codes.size()));
    return wall::wall_enum::convert_type_to_tile_enum(in_codes[static_cast<std::size_t>(pick)]);
}

// Both ends count. The test compares enum numbers, so the kinds between the two ends must stay
// numbered in one block.
bool in_range(tile_index in_index, tile_index in_first, tile_index in_last) {
    return to_number(in_first) <= to_number(in_index) && to_number(in_index) <= to_number(in_last);
}

// Whether the cell is to hold a creature of some kind.
bool need_check_random_tile_type(tile_index in_type) {
    return util_tile::is_normal(in_type) || in_range(in_type, t::TILE_NORMAL_1_LOCK, t::TILE_NORMAL_7_LOCK) ||
           t::TILE_ONLY_NORMAL == in_type || t::TILE_SPECIAL_TILE == in_type;
}
}  // namespace

// What the choice for one cell depends on. row_so_far is the row make_tiles is still filling: it
// holds exactly col entries, null for an empty cell. The context keeps references and lives for
// one turn of the column loop.
struct tile_generator::cell_context {
    const board_view& board;
    const stages::game::tile::util::chapter_data& rules;
    const tile_row& row_so_far;
    const wall::wall_cell* codes;
    int col;
    int row;
    int hero_col;
    int dice_col;
    bool is_fever;
};

tile_generator::tile_generator(guard) {}

// Defined here, where tile_pool is a complete type, as pool_ needs in order to delete it.
tile_generator::~tile_generator() = default;

tile_generator& tile_generator::getInstance() {
    return common_lib::owner::run().get<tile_generator>(
        [] { return std::unique_ptr<tile_generator>(new tile_generator(guard{})); });
}

tile_row tile_generator::make_tiles(const board_view& in_board, int in_hero_col,
                                    const stages::game::tile::util::chapter_data& in_rules,
                                    const std::optional<wall::wall_row>& in_wall_row, bool in_make_dice) {
    // -1 matches no column, so without in_make_dice the dice branches stay off.
    const int dice_col = in_make_dice ? random_source().next_int(COLS) : -1;
    const bool is_fever = in_board.stage.brain().is_fever_mode();
    // The index the new row will get once it is appended; no row stands there yet.
    const int row_number = static_cast<int>(in_board.tiles.size());
    tile_row row;
    row.reserve(COLS);
    for (int col = 0; col < COLS; ++col) {
        const cell_context cell{in_board, in_rules, row, codes_of(in_wall_row, col), col, row_number, in_hero_col,
                                dice_col, is_fever};
        const tile_index index = get_tile_type(cell);
        // Wall codes go before the dice in get_tile_type, so the dice column can come out as
        // something else. The dice row is used up only when the cell did become TILE_MAKE_EMPTY.
        if (col == dice_col && t::TILE_MAKE_EMPTY == index) in_board.stage.game_data().pop_magic_dice_row();
        std::shared_ptr<tile> made = make_tile_at_tile_list(index, in_board.parent, true);
        if (!made) {
            // An empty cell still takes its slot; without it the later tiles would slide left and
            // the index in the row would no longer be the column.
            row.push_back(nullptr);
            continue;
        }
        made->set_x(util_tile::calc_tile_list_pos_x(col));
        made->set_array_pos(col, row_number);
        if (is_fever) made->set_fps(FEVER_FPS);
        check_show_help(in_board.stage, *made);
        row.push_back(std::move(made));
    }
    return row;
}

// The order sets the precedence: a wall code that stands as it is, then the dice, the automatic
// lock and last the random choice. The dice count only where the wall has no code for the cell.
tile_index tile_generator::get_tile_type(const cell_context& in_cell) {
    tile_index wall_type = t::TILE_NONE;
    if (in_cell.codes) {
        wall_type = draw_code(*in_cell.codes);
        if (check_use_wall_raw_type(wall_type)) return wall_type;
    } else if (in_cell.col == in_cell.dice_col) {
        return t::TILE_MAKE_EMPTY;
    }
    if (check_make_lock_tile(in_cell, wall_type)) return t::TILE_LOCK;
    // A creature code is kept, and a locked creature code gives the creature under the lock, so
    // TILE_NORMAL_1_LOCK leads to a normal tile here. Its box is made separately, by
    // make_special_tiles.
    const tile_index preset =
        util_tile::is_normal(wall_type) ? wall_type : util_tile::convert_normal_lock_type_to_normal_type(wall_type);
    return random_tile_type(in_cell, wall_type, preset);
}

bool tile_generator::check_use_wall_raw_type(tile_index in_type) const {
    // A code for nothing is an order too: the cell stays empty and no random creature fills it.
    if (t::TILE_NONE == in_type) return true;
    const std::uint32_t kind = tile_info_manager::getInstance().type(in_type);
    if (t::TYPE_COIN == kind || t::TYPE_OBSTACLE == kind || t::TYPE_GAME_ITEM == kind) return true;
    // Reached for a chapter item alone, because the call asks the chapter to count it. When the
    // chapter refuses, the cell goes on to the lock and random choices.
    return t::TYPE_ITEM == kind && stages::game::chapter::chapter_manager::getInstance().add_chapter_item_count(in_type);
}

// Puts a lock in the heroine's column when the chapter asks for it and nothing there blocks her
// already. It draws no random number: if the conditions hold, the lock is certain.
bool tile_generator::check_make_lock_tile(const cell_context& in_cell, tile_index in_wall_type) const {
    if (!in_cell.rules.lock_auto_show() || in_cell.col != in_cell.hero_col) return false;
    const tile_rows& tiles = in_cell.board.tiles;
    // A wall code that asks for a creature wins over the automatic lock.
    if (tiles.size() < AUTO_MIN_ROWS || need_check_random_tile_type(in_wall_type)) return false;
    if (is_exist_lock_or_special_tile_near_hear(in_cell.board, in_cell.col, in_cell.row)) return false;
    // One lock or wall anywhere in her column is enough to hold this one back.
    for (int row = 0; row < static_cast<int>(tiles.size()); ++row) {
        const tile_index standing = index_at(tiles, in_cell.col, row);
        if (t::TILE_LOCK == standing || t::TILE_WALL == standing) return false;
    }
    // The two newest rows must be free of locks over their full width. On a board of 6 rows these
    // are rows 4 and 5.
    for (int row = static_cast<int>(tiles.size()) - 2; row < static_cast<int>(tiles.size()); ++row)
        for (int col = 0; col < COLS; ++col)
            if (t::TILE_LOCK == index_at(tiles, col, row)) return false;
    return true;
}

// Draws until a kind fits without completing a line of three, at most MAX_REDRAW times. The coin
// and lock chances are rolled anew on each turn, and a fever coin can take the place of a preset
// creature.
tile_index tile_generator::random_tile_type(const cell_context& in_cell, tile_index in_wall_type, tile_index in_preset) {
    const std::vector<tile_index>& kinds = in_cell.rules.enable_tile_vec();
    for (int draw = 0; draw < MAX_REDRAW; ++draw) {
        if (const auto coin = check_make_coin_when_fever_mode(in_cell)) return *coin;
        if (is_lock_tile_using_probability(in_cell, in_wall_type)) return t::TILE_LOCK;
        tile_index candidate = in_preset;
        if (t::TILE_NONE == candidate) {
            // A chapter that enables no creature leaves the cell empty.
            if (kinds.empty()) return t::TILE_NONE;
            candidate = kinds[static_cast<std::size_t>(random_source().next_int(static_cast<int>(kinds.size())))];
            // With one kind there is nothing to draw instead: it stands, line or not.
            if (1 == kinds.size()) return candidate;
        }
        // A preset gets one try. If it would complete a line it is dropped, and the next turn
        // draws from the chapter's kinds. A double fail ends the search at once, as neither of the
        // two kinds could fit.
        switch (is_exist_match_tile(in_cell, candidate)) {
            case MATCH_RESULT_OK: return candidate;
            case MATCH_RESULT_DOUBLE_FAIL: return t::TILE_NONE;
            default: in_preset = t::TILE_NONE; break;
        }
    }
    // Unlucky draws: an empty cell rather than a line of three.
    return t::TILE_NONE;
}

std::optional<tile_index> tile_generator::check_make_coin_when_fever_mode(const cell_context& in_cell) {
    if (!in_cell.is_fever) return std::nullopt;
    // A fever level without data gives no coin, and the cell is drawn as usual.
    const auto* fever = stages::game::fever::logic::local_data::getInstance().get_data(
        in_cell.board.stage.game_data().fever_level());
    if (!fever) return std::nullopt;
    // The ratios are cut to whole numbers and summed, so one draw decides among the three coins.
    // Ratios of 5, 10 and 20 give the limits 5, 15 and 35: a draw of 12 makes a TILE_COIN_SET, one
    // of 30 a TILE_COIN_BOX, and one above 35 no coin.
    const int king = static_cast<int>(fever->make_coin1_ratio());
    const int set = king + static_cast<int>(fever->make_coin2_ratio());
    const int box = set + static_cast<int>(fever->make_coin3_ratio());
    const int draw = random_source().next_int(PERCENT_DRAW);
    if (draw <= king) return t::TILE_KING_COIN;
    if (draw <= set) return t::TILE_COIN_SET;
    if (draw <= box) return t::TILE_COIN_BOX;
    return std::nullopt;
}

bool tile_generator::is_lock_tile_using_probability(const cell_context& in_cell, tile_index in_wall_type) {
    const double percent = in_cell.rules.lock_tile_percent();
    // A cell with a wall code gets no chance lock. A chance of 0 leaves before the draw, so it
    // uses up no random number.
    if (t::TILE_NONE != in_wall_type || 0 == percent) return false;
    if (random_source().next() > percent) return false;
    // The left neighbour is looked up here because the row being built is not on the board yet,
    // and the board scan below cannot see it.
    const tile_row& row = in_cell.row_so_far;
    if (0 < in_cell.col && row[static_cast<std::size_t>(in_cell.col - 1)] &&
        t::TILE_LOCK == row[static_cast<std::size_t>(in_cell.col - 1)]->index())
        return false;
    return !is_exist_lock_or_special_tile_near_hear(in_cell.board, in_cell.col, in_cell.row);
}

// Looks for two equal tiles to the left or in the two newest rows of the column, either of which
// the candidate would make three. The result tells a redraw that can help (FAIL) from one that
// cannot (DOUBLE_FAIL).
int tile_generator::is_exist_match_tile(const cell_context& in_cell, tile_index in_candidate) const {
    const tile_row& row = in_cell.row_so_far;
    const tile_rows& tiles = in_cell.board.tiles;
    const int col = in_cell.col;
    auto left_pair = [&](tile_index in_kind) {
        if (col < 2 || row.size() < 2) return false;
        const auto& a = row[static_cast<std::size_t>(col - 1)];
        const auto& b = row[static_cast<std::size_t>(col - 2)];
        return a && b && a->index() == in_kind && b->index() == in_kind;
    };
    // The new row is not on the board, so the last two board rows are the ones right next to it.
    // With fewer than two rows there is no pair.
    auto lower_pair = [&](tile_index in_kind) {
        const int top = static_cast<int>(tiles.size()) - 1;
        if (top < 1 || !has_tile_at(tiles, col, top) || !has_tile_at(tiles, col, top - 1)) return false;
        return index_at(tiles, col, top) == in_kind && index_at(tiles, col, top - 1) == in_kind;
    };
    const std::vector<tile_index>& kinds = in_cell.rules.enable_tile_vec();
    // Matters with exactly two kinds. With A A to the left and B B in the column, A fails on the
    // left and B on the column, so no draw can succeed. With three or more kinds a third may still
    // fit, and the answer stays a plain fail.
    auto other_kind_meets = [&](auto in_condition) {
        if (2 != kinds.size()) return false;
        return std::any_of(kinds.begin(), kinds.end(),
                           [&](tile_index in_kind) { return in_kind != in_candidate && in_condition(in_kind); });
    };
    if (left_pair(in_candidate)) return other_kind_meets(lower_pair) ? MATCH_RESULT_DOUBLE_FAIL : MATCH_RESULT_FAIL;
    if (lower_pair(in_candidate)) return other_kind_meets(left_pair) ? MATCH_RESULT_DOUBLE_FAIL : MATCH_RESULT_FAIL;
    return MATCH_RESULT_OK;
}

// Checks the two side neighbours and the three cells of the row before: for column 2, row 5 these
// are columns 1 and 3 of row 5 and columns 1 to 3 of row 4. The cell itself and the row after it
// are not looked at.
bool tile_generator::is_exist_lock_or_special_tile_near_hear(const board_view& in_board, int in_col, int in_row) const {
    const int around[5][2] = {{-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (const auto& step : around) {
        const int col = in_col + step[0];
        const int row = in_row + step[1];
        if (col < 0 || row < 0 || COLS <= col) continue;
        if (has_tile_at(in_board.special_tiles, col, row)) return true;
        if (t::TILE_LOCK == index_at(in_board.tiles, col, row)) return true;
    }
    return false;
}

// Compares root kinds, so tiles that share a root lead to the same help topic.
void tile_generator::check_show_help(stages::game::istage_field& in_stage, const tile& in_tile) const {
    const tile_index root = util_tile::get_root_tile_index(in_tile.index());
    if (t::TILE_CANDY == root) in_stage.check_show_help_popup(help_enum::TYPE_CANDY, false);
    else if (t::TILE_LOCK == root) in_stage.check_show_help_popup(help_enum::TYPE_LOCK, false);
    else if (t::TILE_LOCK_HIDDEN == root) in_stage.check_show_help_popup(help_enum::TYPE_BREAD, false);
}

// Fills out_boxes for every column, with TILE_NONE where no box was made, so old contents do not
// matter. The return value is the kind of the rightmost box made, not a count.
tile_index tile_generator::make_special_tiles(const board_view& in_board, int in_row, int in_hero_col,
                                              double in_percent, bool in_auto_show, double in_x2_percent,
                                              bool in_x2_auto_show, const std::optional<wall::wall_row>& in_wall_row,
                                              const make_box_fn& in_make_box,
                                              std::array<tile_index, tile_enum::TILE_MAX_COL>& out_boxes) {
    tile_index last = t::TILE_NONE;
    for (int col = 0; col < COLS; ++col) {
        tile_index box = check_special_tile_type(in_board, col, in_row, in_hero_col, in_percent, in_auto_show,
                                                 in_x2_percent, in_x2_auto_show, in_wall_row);
        // A box counts only once in_make_box has accepted it. Without that function, or when it
        // returns false, the column is reported as having none.
        if (t::TILE_NONE != box && !(in_make_box && in_make_box(col, in_row, box))) box = t::TILE_NONE;
        out_boxes[static_cast<std::size_t>(col)] = box;
        if (t::TILE_NONE != box) last = box;
    }
    return last;
}

tile_index tile_generator::check_special_tile_type(const board_view& in_board, int in_col, int in_row, int in_hero_col,
                                                   double in_percent, bool in_auto_show, double in_x2_percent,
                                                   bool in_x2_auto_show,
                                                   const std::optional<wall::wall_row>& in_wall_row) {
    if (!has_tile_at(in_board.tiles, in_col, in_row)) return t::TILE_NONE;
    const tile_index standing = index_at(in_board.tiles, in_col, in_row);
    if (t::TILE_LOCK == standing || t::TILE_LOCK_HIDDEN == standing) return t::TILE_NONE;
    // Where the wall has codes, they alone decide: a code for something other than a box means no
    // box, and the chances below are not tried.
    if (const wall::wall_cell* codes = codes_of(in_wall_row, in_col)) {
        const tile_index coded = draw_code(*codes);
        if (t::TILE_SPECIAL_TILE == coded || in_range(coded, t::TILE_NORMAL_1_LOCK, t::TILE_NORMAL_7_LOCK))
            return t::TILE_SPECIAL_TILE;
        if (t::TILE_SPECIAL_TILEx2 == coded || in_range(coded, t::TILE_NORMAL_1_LOCKx2, t::TILE_NORMAL_7_LOCKx2))
            return t::TILE_SPECIAL_TILEx2;
        return t::TILE_NONE;
    }
    // Without a wall code a box goes over a normal creature only, not over coins, items or
    // obstacles.
    if (t::TYPE_NORMAL != tile_info_manager::getInstance().type(standing)) return t::TILE_NONE;
    if (check_make_special_tile(in_board, in_col, in_row, in_hero_col, in_percent, in_auto_show))
        return t::TILE_SPECIAL_TILE;
    // Tried after the single box has failed, so the x2 kind gets only the cells the first one left
    // over.
    if (check_make_special_tile(in_board, in_col, in_row, in_hero_col, in_x2_percent, in_x2_auto_show))
        return t::TILE_SPECIAL_TILEx2;
    return t::TILE_NONE;
}

bool tile_generator::check_make_special_tile(const board_view& in_board, int in_col, int in_row, int in_hero_col,
                                             double in_percent, bool in_auto_show) {
    // The automatic box comes before the draw. When its conditions do not hold, the cell still has
    // its ordinary chance.
    if (in_auto_show && need_make_auto_special_tile(in_board, in_col, in_row, in_hero_col)) return true;
    if (random_source().next() > in_percent) return false;
    return !is_exist_lock_or_special_tile_near_hear(in_board, in_col, in_row);
}

bool tile_generator::need_make_auto_special_tile(const board_view& in_board, int in_col, int in_row,
                                                 int in_hero_col) const {
    const tile_rows& tiles = in_board.tiles;
    if (in_col != in_hero_col || tiles.size() < AUTO_MIN_ROWS) return false;
    // Asked for the row after, so that the scan's three lower cells are this cell and its two
    // neighbours. For in_row 6 it covers columns -1 to +1 of row 6 and both sides of row 7.
    if (is_exist_lock_or_special_tile_near_hear(in_board, in_col, in_row + 1)) return false;
    // A lock, a wall or a box anywhere in the heroine's column already blocks her, so no automatic
    // box is added.
    for (int row = 0; row < static_cast<int>(tiles.size()); ++row) {
        const tile_index standing = index_at(tiles, in_col, row);
        if (t::TILE_LOCK == standing || t::TILE_WALL == standing) return false;
        if (has_tile_at(in_board.special_tiles, in_col, row)) return false;
    }
    // No lock may stand in this row or the one before, over the full width. For in_row 0 the scan
    // begins at row -1, which reads as empty.
    for (int row = in_row - 1; row <= in_row; ++row)
        for (int col = 0; col < COLS; ++col)
            if (t::TILE_LOCK == index_at(tiles, col, row)) return false;
    return true;
}

// in_parent and in_is_back matter for a newly made tile alone; a pooled one gets its info set
// again and is shown. Null means an empty cell or a kind the factory does not make.
std::shared_ptr<tile> tile_generator::make_tile_at_tile_list(tile_index in_index, rt::container& in_parent,
                                                             bool in_is_back) {
    if (t::TILE_NONE == in_index) return nullptr;
    if (pool_) {
        if (std::shared_ptr<tile> pooled = pool_->pop(in_index)) {
            pooled->set_info(in_index);
            pooled->show();
            return pooled;
        }
    }
    std::shared_ptr<tile> made = make_new_tile(in_index, in_parent, in_is_back);
    if (made) made->show();
    return made;
}

std::shared_ptr<tile> tile_generator::make_new_tile(tile_index in_index, rt::container& in_parent, bool in_is_back) {
    std::shared_ptr<tile> made = tile_factory::getInstance().make(in_index);
    if (!made) return nullptr;
    if (in_is_back) in_parent.add_child_at(made, 0);
    else in_parent.add_child(made);
    return made;
}

// False without a pool or a tile; nothing has been done to the tile then, and taking it off the
// board is still up to the caller.
bool tile_generator::remove_tile(const std::shared_ptr<tile>& in_tile) {
    if (!pool_ || !in_tile) return false;
    return pool_->remove(in_tile->index(), in_tile);
}

bool tile_generator::init_pool(rt::container& in_board) {
    // A second call leaves the pool in use untouched; clear_pool has to come before a new one.
    if (pool_) return false;
    pool_ = std::make_unique<tile_pool>();
    pool_->init(in_board);
    return true;
}

bool tile_generator::clear_pool() {
    if (!pool_) return false;
    pool_->clear();
    pool_.reset();
    return true;
}

const frame_list* tile_generator::get_idle_tex(tile_index in_index) { return frames(idle_tex_, in_index, true); }

const frame_list* tile_generator::get_over_tex(tile_index in_index) { return frames(over_tex_, in_index, false); }

// Looks in the cache first and fills it on a miss. A failure is not stored, so a call made before
// the atlas is there can succeed later.
const frame_list* tile_generator::frames(std::map<std::uint32_t, frame_list>& io_cache, tile_index in_index,
                                         bool in_is_idle) {
    if (const auto found = io_cache.find(to_number(in_index)); found != io_cache.end()) return &found->second;
    const tile_info_manager& table = tile_info_manager::getInstance();
    const std::string prefix = in_is_idle ? table.get_idle_ani_path(in_index) : table.get_over_ani_path(in_index);
    if (prefix.empty()) return nullptr;
    using common_lib::image::image_manager;
    const auto atlas = image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_TILE);
    if (!atlas) return nullptr;
    frame_list found = atlas->get_textures(prefix);
    if (found.empty()) return nullptr;
    // Map entries do not move when others are added, so the pointer holds until clear_texture.
    return &(io_cache[to_number(in_index)] = std::move(found));
}

// Ends the life of the frame lists handed out by get_idle_tex and get_over_tex; callers must ask
// for them again.
bool tile_generator::clear_texture() {
    idle_tex_.clear();
    over_tex_.clear();
    return true;
}

}  // namespace obj::tile::logic
