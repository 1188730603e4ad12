/*
 * Keeps the grid and applies changes to it together with what depends on it: the boxes above, the
 * row backup and the mission counters. A new row passes from the generator into the grid, then
 * into the backup, and only then gets its boxes. Removal runs through remove_tile, where a box
 * takes the hit before its tile; the row and whole-tile removals repeat that call. A tile also
 * stores its own cell, which remove_tile uses to find the box and the grid slot, so
 * remove_first_row has to go together with update_tile_pos.
 */
#include "stages/game/tile/container/container_tiles.h"

#include <array>

#include "logic/achievement/achievement_manager.h"
#include "logic/help/help_enum.h"
#include "logic/tile/tile_info_manager.h"
#include "obj/tile/util_tile.h"
#include "obj/monster/monster_manager.h"
#include "obj/wall/wall_manager.h"
#include "runtime/display/container.h"
#include "stages/game/effect/gain_item_effect.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_group.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/backup_tiles.h"
#include "stages/game/tile/container/special_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/chapter_data.h"

namespace stages::game::tile::container {

namespace {
using logic::tile::tile_enum;
using logic::tile::to_number;
constexpr int COLS = tile_enum::TILE_MAX_COL;

obj::tile::logic::tile_generator& generator() { return obj::tile::logic::tile_generator::getInstance(); }

bool is_uncounted_blocker(logic::tile::tile_index in_index) {
    return tile_enum::TILE_LOCK == in_index || tile_enum::TILE_WALL == in_index ||
           tile_enum::TILE_LOCK_HIDDEN == in_index;
}
}  // namespace

bool container_tiles::in_grid(int in_col, int in_row) const {
    return 0 <= in_col && in_col < COLS && 0 <= in_row && in_row < static_cast<int>(tiles_.size());
}

// Rebuilt from the flat box list, because row numbers shift when the bottom row is dropped. A box
// whose cell lies outside the grid is skipped, which keeps the indexing below in range.
void container_tiles::refresh_box_rows() {
    box_rows_.assign(tiles_.size(), obj::tile::logic::tile_row(COLS));
    if (auto* boxes = board_.container_special_tiles())
        for (const auto& box : boxes->tiles())
            if (in_grid(box->array_pos_x(), box->array_pos_y()))
                box_rows_[static_cast<std::size_t>(box->array_pos_y())][static_cast<std::size_t>(box->array_pos_x())] =
                    box;
}

bool container_tiles::make_tiles(int in_hero_col) {
    istage_field* stage = board_.owner();
    if (!stage) return false;
    obj::monster::monster_manager::getInstance().select_appear();
    auto& walls = obj::wall::wall_manager::getInstance();
    walls.select_appear();
    const std::optional<obj::wall::wall_row> wall_row = walls.get_row();
    const bool make_dice = stage->brain().check_need_make_magic_dice();

    refresh_box_rows();
    const obj::tile::logic::board_view view{tiles_, box_rows_, board_, *stage};
    obj::tile::logic::tile_row row =
        generator().make_tiles(view, in_hero_col, board_.chapter_data(), wall_row, make_dice);
    // An empty row means nothing was made: the grid and the backup are still untouched, though the
    // monster and wall selections above have already run.
    if (row.empty()) return false;
    // The length before the push is the new row's index: with 9 rows, 0 to 8, the new one is row
    // 9.
    const int number = static_cast<int>(tiles_.size());
    for (const auto& made : row)
        if (made) made->set_y(obj::tile::util_tile::calc_tile_list_pos_y(number));
    tiles_.push_back(std::move(row));
    board_.backup_tiles()->push(&tiles_.back());

    // Gives the new row its empty box cells, so box_rows_ has as many rows as tiles_ and the
    // callback below can write at index number.
    box_rows_.emplace_back(COLS);
    const util::chapter_data& rules = board_.chapter_data();
    std::array<logic::tile::tile_index, COLS> boxes{};
    const obj::tile::logic::board_view with_row{tiles_, box_rows_, board_, *stage};
    const logic::tile::tile_index last_box = generator().make_special_tiles(
        with_row, number, in_hero_col, rules.special_tile_percent(), rules.special_tile_auto_show(),
        rules.special_tile_x2_percent(), rules.special_tile_x2_auto_show(), wall_row,
        [this, number](int in_col, int in_row, logic::tile::tile_index in_box) {
            // special_tiles::make looks up the tile beneath in the grid, which is why the row is
            // pushed before its boxes are made.
            if (!board_.container_special_tiles()->make(in_col, in_row, in_box)) return false;
            box_rows_[static_cast<std::size_t>(number)][static_cast<std::size_t>(in_col)] =
                board_.container_special_tiles()->get_tile(in_col, in_row);
            return true;
        },
        boxes);
    board_.backup_tiles()->push_special_tiles(boxes);
    if (tile_enum::TILE_SPECIAL_TILE == last_box)
        stage->check_show_help_popup(logic::help::help_enum::TYPE_TILE_BOX, false);
    else if (tile_enum::TILE_SPECIAL_TILEx2 == last_box)
        stage->check_show_help_popup(logic::help::help_enum::TYPE_TILE_BOX2, false);
    return true;
}

std::shared_ptr<obj::tile::tile> container_tiles::make_tile_internal(int in_col, int in_row,
                                                                    logic::tile::tile_index in_index) {
    auto made = generator().make_tile_at_tile_list(in_index, board_, true);
    if (!made) return nullptr;
    made->set_array_pos(in_col, in_row);
    made->set_position(made->real_x(), made->real_y());
    return made;
}

std::shared_ptr<obj::tile::tile> container_tiles::make_tile(int in_col, int in_row, logic::tile::tile_index in_index) {
    if (!in_grid(in_col, in_row) || get_tile(in_col, in_row)) return nullptr;
    auto made = make_tile_internal(in_col, in_row, in_index);
    if (made) tiles_[static_cast<std::size_t>(in_row)][static_cast<std::size_t>(in_col)] = made;
    return made;
}

std::shared_ptr<obj::tile::tile> container_tiles::get_tile(int in_col, int in_row) const {
    if (!in_grid(in_col, in_row)) return nullptr;
    const auto& row = tiles_[static_cast<std::size_t>(in_row)];
    // push_row accepts a row of any length, so the column is checked against the row itself too.
    return static_cast<std::size_t>(in_col) < row.size() ? row[static_cast<std::size_t>(in_col)] : nullptr;
}

const obj::tile::logic::tile_row* container_tiles::get_row(int in_row) const {
    if (in_row < 0 || static_cast<int>(tiles_.size()) <= in_row) return nullptr;
    return &tiles_[static_cast<std::size_t>(in_row)];
}

// Overwrites whatever the cell held without letting the old view go; nullptr empties the cell.
bool container_tiles::set_tile(std::shared_ptr<obj::tile::tile> in_tile, int in_col, int in_row) {
    if (!in_grid(in_col, in_row)) return false;
    tiles_[static_cast<std::size_t>(in_row)][static_cast<std::size_t>(in_col)] = std::move(in_tile);
    return true;
}

void container_tiles::let_go(const std::shared_ptr<obj::tile::tile>& in_tile) {
    if (generator().remove_tile(in_tile)) return;
    board_.remove_child(in_tile.get());
    in_tile->clear();
}

bool container_tiles::remove_tile(const std::shared_ptr<obj::tile::tile>& in_tile, bool in_count) {
    if (!in_tile) return false;
    const int col = in_tile->array_pos_x();
    const int row = in_tile->array_pos_y();
    // The board is told on every hit, also when only a box is struck and the tile stays.
    board_.before_tile_removed(*in_tile);
    special_tiles* boxes = board_.container_special_tiles();
    // A box of two lives survives its first hit: nothing is counted and the tile stays small. When
    // the box goes, the tile grows back and the box alone is counted. The answer is false either
    // way, because the tile is still in the grid.
    if (boxes && boxes->get_tile(col, row)) {
        boxes->clear_tile(col, row);
        if (!boxes->get_tile(col, row)) {
            in_tile->up_scale();
            add_get_tile_count(tile_enum::TILE_SPECIAL_TILE, in_tile->real_x(), in_tile->real_y(), in_count);
        }
        return false;
    }
    add_get_tile_count(in_tile->index(), in_tile->real_x(), in_tile->real_y(), in_count);
    // The slot is emptied only if it still holds this very tile, so removing a tile that was
    // replaced there does not take the newcomer out.
    if (get_tile(col, row) == in_tile) set_tile(nullptr, col, row);
    let_go(in_tile);
    return true;
}

bool container_tiles::remove_tile_by_index(int in_col, int in_row, bool in_count) {
    auto found = get_tile(in_col, in_row);
    return found ? remove_tile(found, in_count) : false;
}

// With no box, the first hit takes and counts the tile. With a one-life box, the first hit counts
// the box and the second takes the tile uncounted. With a two-life box, the first hit only costs a
// life, so nothing is counted.
bool container_tiles::remove_tile_totally(const std::shared_ptr<obj::tile::tile>& in_tile, bool in_count) {
    if (!in_tile) return false;
    bool count = in_count;
    // A box has at most two lives, so the third hit at the latest takes the tile.
    while (!remove_tile(in_tile, count)) count = false;
    return true;
}

bool container_tiles::remove_tile_totally_by_index(int in_col, int in_row, bool in_count) {
    auto found = get_tile(in_col, in_row);
    return found ? remove_tile_totally(found, in_count) : false;
}

bool container_tiles::clear_row(int in_row, bool in_with_effect) {
    const auto* row = get_row(in_row);
    if (!row) return true;
    // Works on a copy: remove_tile empties the grid slot while still using the shared_ptr
    // reference it was given, and a reference into the grid itself would turn null before let_go.
    const obj::tile::logic::tile_row cells = *row;
    for (const auto& cell : cells) {
        if (!cell) continue;
        if (in_with_effect)
            if (auto* effect = board_.owner() ? board_.owner()->tile_effect() : nullptr)
                effect->make_effect(cell.get(), tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_NONE, false);
        remove_tile_totally(cell, false);
    }
    return true;
}

// Only erases the row; a view still in it would not be let go, so clear_row comes first. The rows
// after it move down one index.
void container_tiles::remove_first_row() {
    if (!tiles_.empty()) tiles_.erase(tiles_.begin());
}

void container_tiles::clear_tiles() {
    for (int row = 0; row < static_cast<int>(tiles_.size()); ++row) clear_row(row, false);
    tiles_.clear();
}

bool container_tiles::update_tile_pos() {
    for (const auto& row : tiles_)
        for (const auto& cell : row)
            if (cell) cell->update_when_tile_row_removed();
    return true;
}

// True once the stage has accepted the count, even when no counter position or effect layer is
// there to show the gain.
bool container_tiles::add_get_tile_count(logic::tile::tile_index in_index, int in_x, int in_y, bool in_count) {
    if (!in_count) return false;
    istage_field* stage = board_.owner();
    if (!stage) return false;
    const logic::tile::tile_index root = obj::tile::util_tile::get_root_tile_index(in_index);
    // Achievements count creatures and boxes whatever the stage's missions are.
    logic::achievement::achievement_manager::getInstance().add_value_tile_break(static_cast<std::int32_t>(to_number(root)), 1);
    if (!stage->game_data().is_mission_tile(root)) return false;
    if (!stage->add_get_tile_count(to_number(root), 1)) return false;
    auto* group = stage->remain_get_item_group();
    if (!group) return true;
    const std::optional<logic::util::position> target = group->get_remain_get_item_pos(to_number(root));
    auto* effect = stage->gain_item_effect();
    if (!target || !effect) return true;
    // The counter's place inside the group, seen from the effect layer.
    const rt::point at = effect->global_to_local(group->local_to_global({target->x, target->y}));
    effect->make(root, in_x, in_y, board_.y(), at.x, at.y);
    return true;
}

// With 12 rows, only rows 0 to 9 are looked at. With two or fewer the limit is 0 or below and the
// count is 0, which is why the size is cast to int before subtracting.
std::uint32_t container_tiles::get_screen_tile_count() const {
    std::uint32_t count = 0;
    const int last = static_cast<int>(tiles_.size()) - SCREEN_TOP_INVISIBLE_ROW;
    for (int row = 0; row < last; ++row)
        for (const auto& cell : tiles_[static_cast<std::size_t>(row)])
            if (cell && tile_enum::TYPE_ITEM != logic::tile::tile_info_manager::getInstance().type(cell->index()) &&
                !is_uncounted_blocker(cell->index()))
                ++count;
    return count;
}

// Counts cells rather than tiles: empty ones and items are included, and only locks and walls are
// left out, so ten visible rows of seven with 3 walls give 67.
std::uint32_t container_tiles::get_screen_full_tile_count() const {
    std::uint32_t count = 0;
    const int last = static_cast<int>(tiles_.size()) - SCREEN_TOP_INVISIBLE_ROW;
    for (int row = 0; row < last; ++row)
        for (const auto& cell : tiles_[static_cast<std::size_t>(row)])
            if (!cell || !is_uncounted_blocker(cell->index())) ++count;
    return count;
}

// Covers the whole grid, the two unseen top rows included, and has no entry for a creature without
// a tile.
std::map<std::uint32_t, std::uint32_t> container_tiles::calc_normal_tile_count_in_screen() const {
    std::map<std::uint32_t, std::uint32_t> counts;
    for (const auto& row : tiles_)
        for (const auto& cell : row)
            if (cell && tile_enum::TYPE_NORMAL == logic::tile::tile_info_manager::getInstance().type(cell->index()))
                ++counts[to_number(cell->index())];
    return counts;
}

bool container_tiles::set_fps(double in_fps) {
    for (const auto& row : tiles_)
        for (const auto& cell : row)
            if (cell) cell->set_fps(in_fps);
    return true;
}

}  // namespace stages::game::tile::container
