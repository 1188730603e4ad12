/*
 * Holds one runaway and passes calls on to it; those that need one answer false while there is
 * none. A broken cell goes through check_hurt, which refreshes the runaway's cell, lets the
 * runaway judge the hit, then shows the burst and asks for the help popup. For a catch, set_catch
 * fixes an offset from the heroine that move_along_hero applies on later calls.
 */
#include "obj/character/runaway/runaway_list.h"

#include <algorithm>

#include "logic/help/help_enum.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/runaway/runaway.h"
#include "obj/tile/util_tile.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/game_data.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/tile_list.h"
#include "ui/util/gpu/util.h"

namespace obj::character::runaway {

runaway_list::runaway_list(stages::game::istage_field& in_owner) : owner_(in_owner) {
    ui::util::gpu::util::set_origin_scale3(this);
}

runaway_list::~runaway_list() { clear(); }

bool runaway_list::make_item(std::uint32_t in_type) {
    if (current_) return false;
    current_ = factory_.make(in_type);
    // After an unknown kind the slot stays null, so a later call can still fill it.
    if (!current_) return false;
    add_child(current_);
    return true;
}

bool runaway_list::reset(double in_hurt_duration) {
    catch_offset_x_ = 0;
    catch_offset_y_ = 0;
    return current_ && current_->reset(in_hurt_duration);
}

bool runaway_list::update(double in_sec) {
    if (!current_) return false;
    current_->update(in_sec);
    return true;
}

bool runaway_list::set_vel(double in_vel) {
    if (!current_) return false;
    current_->set_vel(in_vel);
    return true;
}

bool runaway_list::hurt_using_vec(const cell_list* in_cells) { return in_cells && check_hurt(*in_cells); }

bool runaway_list::hurt(const logic::util::position& in_cell) { return check_hurt(cell_list{in_cell}); }

bool runaway_list::check_hurt(const cell_list& in_cells) {
    // A caught runaway is no longer hurt by breaks. The public set_hurt skips this test, and the
    // burst and popup as well.
    if (!current_ || owner_.game_data().current_stage_chase_is_caught() || in_cells.empty()) return false;
    // The stored cell goes stale as the runaway and the board move, so it is worked out anew
    // before the hit test reads it.
    refresh_tile_pos();
    if (!current_->check_hurt_using_vec(in_cells)) return false;
    if (auto* effect = owner_.tile_effect())
        effect->make_item_using_pos(logic::tile::tile_enum::TILE_SPECIAL_TILE, logic::tile::tile_enum::BREAK_TYPE_ETC,
                                    static_cast<int>(current_->x()) + EFFECT_OFFSET_X,
                                    static_cast<int>(current_->y()) + EFFECT_OFFSET_Y, false);
    owner_.check_show_help_popup(logic::help::help_enum::TYPE_ZIZI_SLOW, false);
    return true;
}

void runaway_list::refresh_tile_pos() {
    const double board_y = owner_.tile_list() ? owner_.tile_list()->tile_start_y() : 0;
    const int col = obj::tile::util_tile::calc_tile_index_x(current_->x());
    // A column left of the board becomes 0; cast unchanged, -1 would turn into 4294967295.
    current_->set_tile_x(static_cast<std::uint32_t>(std::max(col, 0)));
    current_->set_tile_y(obj::tile::util_tile::calc_tile_index_y(current_->y(), board_y));
}

bool runaway_list::is_collision(const std::optional<rt::rect>& in_rect) const {
    if (!current_ || !in_rect) return false;
    const rt::rect own = current_->rect();
    return in_rect->x < own.right() && own.x < in_rect->right() && in_rect->y < own.bottom() &&
           own.y < in_rect->bottom();
}

bool runaway_list::set_catch(double in_hero_x, double in_hero_y) {
    if (!current_) return false;
    catch_offset_x_ = 0;
    // With the heroine at y 400 the runaway goes to 510. The caught flag in the game data is not
    // set here, and move_along_hero does nothing until it is.
    catch_offset_y_ = CATCH_OFFSET_Y;
    current_->set_position(in_hero_x + catch_offset_x_, in_hero_y + catch_offset_y_);
    current_->set_caught();
    return true;
}

bool runaway_list::move_along_hero(double in_hero_x, double in_hero_y) {
    if (!current_ || !owner_.game_data().current_stage_chase_is_caught()) return false;
    // update writes the position too and holds y within the runaway's limits, so whichever of the
    // two runs last decides where it stands.
    current_->set_position(in_hero_x + catch_offset_x_, in_hero_y + catch_offset_y_);
    return true;
}

bool runaway_list::set_pos_y_to_center() { return current_ && current_->set_pos_y_to_center(); }

bool runaway_list::set_escape() { return current_ && current_->set_escape(); }

bool runaway_list::set_hurt() { return current_ && current_->set_hurt(); }

bool runaway_list::reset_hurt() { return current_ && current_->reset_hurt(); }

// The runaway is cleared while still held, then taken off the display, then released. A repeated
// call finds none and does nothing, as when the destructor follows an earlier clear.
bool runaway_list::clear() {
    if (current_) {
        current_->clear();
        rt::container::remove_child(current_.get());
    }
    current_.reset();
    return true;
}

}  // namespace obj::character::runaway
