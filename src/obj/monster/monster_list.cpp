/*
 * Keeps the run's enemies alive and on screen: make_item() stores each one both as a display child
 * and in data_, and remove_item() undoes both. A frame's work is split in two calls, update() for
 * motion and leaving the screen, and check_tile_collision() for enemies that break tiles. Both end
 * early after a removal or a broken tile, so one call changes little and the rest waits for the
 * next. The owner field supplies the mode, the effects and the heroine that these steps need.
 */
#include "obj/monster/monster_list.h"

#include <algorithm>

#include "logic/help/help_enum.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/hero/ihero.h"
#include "obj/monster/monster.h"
#include "obj/monster/monster_data.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/monster_factory.h"
#include "obj/tile/tile.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/effect/tile_effect_throw_enum.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/container/bridge_tiles.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_tile_list_touch.h"

namespace obj::monster {

namespace {
using throw_enum = stages::game::effect::tile_effect_throw_enum;

// Any other kind gives an empty result, and make_item() then asks for no help popup.
std::optional<logic::help::help_type> help_of(std::uint32_t in_type) {
    switch (in_type) {
        case monster_enum::TYPE_BALL: return logic::help::help_enum::TYPE_MONSTER_BALL;
        case monster_enum::TYPE_ROBOT: return logic::help::help_enum::TYPE_MONSTER_ROBOT;
        case monster_enum::TYPE_SICKLE: return logic::help::help_enum::TYPE_MONSTER_SICKLE;
        default: return std::nullopt;
    }
}

// The board's y is needed because an enemy's cells depend on where the board stands now. An enemy
// that reports no cells covers nothing.
bool covers(const monster& in_item, int in_col, int in_row, double in_board_y) {
    const auto cells = in_item.calc_tile_info(in_board_y);
    if (!cells) return false;
    return std::any_of(cells->begin(), cells->end(), [&](const logic::util::position& in_cell) {
        return in_cell.x == in_col && in_cell.y == in_row;
    });
}
}  // namespace

// The field is kept as a bare pointer that make_item() and break_tile_at() follow later, so it
// must outlive those calls.
monster_list::monster_list(stages::game::istage_field& in_owner) : owner_(&in_owner) { set_touchable(false); }

monster_list::~monster_list() { clear(); }

// The factory runs before anything is stored, so a refused enemy leaves the display tree and data_
// as they were.
bool monster_list::make_item(std::uint32_t in_type, std::uint32_t in_tile_x, const monster_data* in_data,
                             const std::optional<sickle_additional_data>& in_additional_data) {
    if (!in_data) return false;
    std::shared_ptr<monster> item = monster_factory::make(in_type, *in_data, in_tile_x, in_additional_data);
    if (!item) return false;
    add_child(item);
    data_.push_back(item);
    // An enemy made while time is stopped takes the board's current tile velocity in place of the
    // speed it was built with.
    if (owner_->brain().is_time_stop_mode())
        if (stages::game::tile::tile_list* board = owner_->tile_list())
            item->set_velocity(board->util_physics().tile_velocity());
    if (const auto help = help_of(in_type)) owner_->check_show_help_popup(*help, false);
    return true;
}

bool monster_list::update(double in_dt) {
    if (data_.empty()) return false;
    // Moving may not change the list, but a copy keeps the walk safe.
    const std::vector<std::shared_ptr<monster>> live = data_;
    for (const auto& item : live) item->move(in_dt);
    // This loop walks data_ itself, and remove_item() erases from it, which invalidates the
    // iterator; the break is therefore required. If two enemies leave the screen in the same
    // frame, the first goes now and the second on the next call.
    for (const auto& item : data_)
        if (item->check_remove()) {
            remove_item(item.get());
            break;
        }
    // True means there were enemies to move at the start of the call, even if the last one has
    // just been removed.
    return true;
}

bool monster_list::check_tile_collision(stages::game::tile::tile_list* in_tile_list) {
    if (!in_tile_list || !in_tile_list->container_tiles()) return false;
    // The copy holds a reference to each enemy, so the item being looked at stays alive after
    // remove_item() drops it from data_.
    const std::vector<std::shared_ptr<monster>> live = data_;
    for (const auto& item : live) {
        if (!item->is_break_tile_type() || monster_enum::MODE_ATTACK != item->current_mode()) continue;
        const auto cells = item->calc_tile_info(in_tile_list->tile_start_y());
        if (!cells) continue;
        for (const logic::util::position& cell : *cells) {
            const int col = static_cast<int>(cell.x);
            const int row = static_cast<int>(cell.y);
            // The bridge is tested before the ordinary tile of the same cell. A bridge stops the
            // enemy: it is removed, nothing breaks in that cell, and the whole scan ends with
            // false, so later enemies wait for the next call.
            if (in_tile_list->container_bridge_tiles() && in_tile_list->container_bridge_tiles()->get_tile(col, row)) {
                remove_item(item.get());
                return false;
            }
            // An empty cell gives false and the scan goes on to the enemy's next cell; the first
            // tile broken ends the call.
            if (break_tile_at(*in_tile_list, *item, col, row)) return true;
        }
    }
    return false;
}

// The caller must have checked that the board has its tile container, since it is dereferenced
// here without a test.
bool monster_list::break_tile_at(stages::game::tile::tile_list& in_board, const monster& in_item, int in_col,
                                 int in_row) {
    auto& grid = *in_board.container_tiles();
    std::shared_ptr<obj::tile::tile> cell = grid.get_tile(in_col, in_row);
    if (!cell) return false;
    // Picks the side the pieces fly to. An enemy at column 2 with width 2 covers columns 2 and 3:
    // 2 + 2 - 1 = 3, so the tile in column 3 is thrown right and the one in column 2 left. With
    // width 1 its single column is also the rightmost, so the tile goes right.
    const bool rightmost = in_col == static_cast<int>(in_item.tile_x() + in_item.data().width()) - 1;
    stages::game::effect::tile_effect* effects = owner_->tile_effect();
    // The effects read the tile while it is still on the board, so they are made before it is
    // removed. Without an effect layer the tile breaks all the same.
    if (effects)
        effects->make_throw_effect(cell.get(), rightmost ? throw_enum::THROW_DIRECTION_RIGHT
                                                         : throw_enum::THROW_DIRECTION_LEFT,
                                   throw_enum::THROW_DIRECTION_BTM);
    auto* touch = in_board.util_tile_list_touch();
    // A tile that is not being dragged, or a board without a touch helper, takes the short way:
    // break effect, removal, sound.
    if (!touch || touch->select_tile() != cell) {
        if (effects) effects->make_effect(cell.get(), logic::tile::tile_enum::BREAK_TYPE_ETC,
                                          logic::tile::tile_enum::TILE_NONE, false);
        grid.remove_tile_totally(cell, false);
        sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_MONSTER_SWING);
        return true;
    }
    // The player holds this tile: let it go, let the heroine plan again,
    // and break whatever stands in the cell then.
    touch->onTouchEnd(nullptr);
    if (obj::character::hero::ihero* hero = owner_->hero()) hero->auto_move();
    // Letting go and planning again may have changed the cell, so the earlier pointer is not
    // reused. If the cell is now empty the result is false, and the caller tries the enemy's next
    // cell.
    cell = grid.get_tile(in_col, in_row);
    if (!cell) return false;
    grid.remove_tile_totally(cell, false);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_MONSTER_SWING);
    return true;
}

// The pointer returned is borrowed from data_; do not keep it past a call that may remove the
// enemy.
monster* monster_list::check_collision(const rt::rect& in_rect) const {
    for (const auto& item : data_)
        if (!item->rect().intersection(in_rect).empty()) return item.get();
    return nullptr;
}

bool monster_list::remove_item_by_tile_pos(int in_col, int in_row, double in_board_y, std::uint32_t in_type) {
    // Returning straight after the removal matters, because the erase invalidates this loop's
    // iterator. The kind is compared first, so cells are worked out only for enemies that can
    // match.
    for (const auto& item : data_)
        if ((monster_enum::TYPE_NONE == in_type || item->type() == in_type) &&
            covers(*item, in_col, in_row, in_board_y))
            return remove_item(item.get());
    return false;
}

// An enemy that is not in the list, null included, gives false and changes nothing, so a second
// removal of the same enemy is harmless.
bool monster_list::remove_item(monster* in_item) {
    const auto found = std::find_if(data_.begin(), data_.end(),
                                    [in_item](const std::shared_ptr<monster>& in_each) { return in_each.get() == in_item; });
    if (found == data_.end()) return false;
    // This reference keeps the enemy alive once the erase has dropped the list's own. It leaves
    // data_ before clear() runs, so code reached from there no longer finds it in the list.
    std::shared_ptr<monster> item = *found;
    data_.erase(found);
    item->clear();
    item->remove_from_parent();
    return true;
}

bool monster_list::set_velocity(double in_velocity) {
    if (data_.empty()) return false;
    for (const auto& item : data_) item->set_velocity(in_velocity);
    return true;
}

bool monster_list::restore_velocity() {
    if (data_.empty()) return false;
    for (const auto& item : data_) item->restore_velocity();
    return true;
}

// Each pass erases the front entry, so the loop ends, and each enemy gets its clear() and leaves
// the display tree.
void monster_list::reset() {
    while (!data_.empty()) remove_item(data_.front().get());
}

void monster_list::clear() { reset(); }

}  // namespace obj::monster
