/*
 * Turns touch events into board moves through a small state machine held in the selected tile,
 * did_down_ and is_drag_mode_. A press picks a tile; while it is held, movement either feeds the
 * swipe test or, in a drag, just stores the finger position for update() to act on. A release
 * without a drag remembers the tile and the time, which the next press needs to start a grab. The
 * grid, the breaking of tiles and the tweens belong to the owner and its helpers, and reset() is
 * the common exit that brings the state back to idle.
 */
#include "stages/game/tile/util/util_tile_list_touch.h"

#include <cmath>

#include "conf.h"
#include "logic/coin/local_data.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/tile/tile_info_manager.h"
#include "obj/character/hero/ihero.h"
#include "obj/tile/tile.h"
#include "obj/tile/util_tile.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/stage.h"
#include "runtime/display/touch.h"
#include "runtime/display/tween_props.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/game_data.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/help_tile/container_tile_guide.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/tile_break/util_tile_break.h"
#include "stages/game/tile/util/util_tile_list_tween.h"
#include "stages/game/tile/util/util_tile_move.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/type_move_count.h"

namespace stages::game::tile::util {

namespace {
using logic::tile::tile_enum;
using obj::tile::util_tile;
// Used on both axes to go between a tile's top-left corner and its centre.
constexpr double HALF = tile_enum::TILE_WIDTH_HALF;

bool is_movable_index(const obj::tile::tile& in_tile) {
    return logic::tile::tile_info_manager::getInstance().is_enable_move(in_tile.index());
}
// Callers divide by this, so a ratio of zero or less falls back to 1. At a ratio of 2, a touch at
// pixel 300 becomes 150 in the units the cell lookups take.
double ratio() { return 0 < logic::enums::RESOLUTION_RATIO ? logic::enums::RESOLUTION_RATIO : 1; }
void play(sound::sound_id in_id) { sound::SoundManager::getInstance().playEffect(in_id); }
double game_time() { return logic::game::game_manager::getInstance().total_game_time(); }

::tutorial::logic::tutorial_manager& lessons() { return ::tutorial::logic::tutorial_manager::getInstance(); }

// The drag lesson runs and has come to that step.
using drag_lesson = ::tutorial::logic::type::type_move_count;
bool at_drag_step(std::uint32_t in_step) {
    return lessons().is_playing_drag_tuto() && in_step == lessons().current_step();
}
// From its first drag step to its last the drag lesson takes the touches
// itself: no swipe moves a tile.
bool in_drag_steps() {
    return lessons().is_playing_drag_tuto() && drag_lesson::STEP_DRAG1 <= lessons().current_step() &&
           lessons().current_step() <= drag_lesson::STEP_DRAG3;
}
// The casts need indices that are not negative; on_began drops negative cells before it asks.
bool is_highlighted(int in_col, int in_row) {
    return lessons().is_tile_highlight_info_right(static_cast<std::uint32_t>(in_col), static_cast<std::uint32_t>(in_row));
}

// The comparisons are strict, so two rectangles that merely share an edge do not overlap.
bool overlaps(const rt::rect& in_a, const rt::rect& in_b) {
    return in_a.x < in_b.right() && in_b.x < in_a.right() && in_a.y < in_b.y + in_b.height &&
           in_b.y < in_a.y + in_a.height;
}
}  // namespace

util_tile_list_touch::util_tile_list_touch(tile_list& in_owner)
    : owner_(&in_owner),
      dot_offset_(conf::is_mobile() ? DOT_OFFSET_MOBILE : DOT_OFFSET),
      tile_move_dist_(conf::is_mobile() ? TILE_MOVE_DIST_MOBILE : TILE_MOVE_DIST) {}

// The grab tween's callbacks capture this, so the tween has to leave the juggler before the object
// goes.
util_tile_list_touch::~util_tile_list_touch() {
    if (tween_grab_) rt::juggler::main().remove(tween_grab_.get());
}

void util_tile_list_touch::add_touch_event() {
    rt::stage* stage = owner_ ? owner_->get_stage() : nullptr;
    // An active listener is kept, so a second call does not handle a touch twice. Without a stage
    // nothing is registered, and the call has to be made again once the list is on one.
    if (!stage || touch_listener_.active()) return;
    touch_listener_ =
        stage->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
}

void util_tile_list_touch::remove_touch_event() { touch_listener_.reset(); }

void util_tile_list_touch::on_touch(rt::event& in_event) {
    istage_field* stage = owner_ ? owner_->owner() : nullptr;
    if (!stage || stage->game_data().is_pause()) return;
    const rt::touch* touch = rt::get_touch(in_event, owner_->get_stage());
    if (!touch) return;
    if (rt::touch_phase::hover == touch->phase) {
        logic::game::game_manager::getInstance().set_hover_pos(touch->global_x, touch->global_y);
        return;
    }
    // A swipe clears did_down_ through reset() while the finger is still on the screen. The rest
    // of that touch then matches nothing below, so one press gives at most one swipe.
    if (did_down_) {
        if (rt::touch_phase::moved == touch->phase) {
            if (is_drag_mode_) {
                // A drag only records the position here; update() moves the tile, so several move
                // events between two updates cost one step.
                select_mouse_pos_convert_x_ = touch->global_x / ratio();
                select_mouse_pos_convert_y_ = touch->global_y / ratio();
            } else {
                check_move_tile(touch->global_x, touch->global_y);
            }
        } else if (rt::touch_phase::ended == touch->phase) {
            onTouchEnd(touch);
        }
        return;
    }
    if (rt::touch_phase::began == touch->phase) on_began(*touch);
}

bool util_tile_list_touch::is_movable_cell(int in_col, int in_row) const {
    auto cell = owner_->container_tiles()->get_tile(in_col, in_row);
    return cell && is_movable_index(*cell) && !owner_->has_not_enable_move_tile(in_col, in_row);
}

void util_tile_list_touch::on_began(const rt::touch& in_touch) {
    istage_field* stage = owner_->owner();
    if (!stage->brain().is_enable_tile_move_mode()) return;
    const double x = in_touch.global_x / ratio();
    const double y = in_touch.global_y / ratio();
    // These stay the pressed cell even when a neighbour is selected below; the lesson checks and
    // check_start_drag_mode rely on that.
    const int col = util_tile::calc_tile_index_x(x);
    const int row = util_tile::calc_tile_index_y(y, owner_->y());
    // The cell rounds towards zero: the margin left of the first column belongs to it.
    if (col < 0 || row < 0) return;
    std::shared_ptr<obj::tile::tile> candidate = owner_->container_tiles()->get_tile(col, row);
    bool begun_on_immovable = false;
    if (!candidate || !is_movable_cell(col, row)) {
        // True for a press on a tile that cannot move and is not a coin: update() then ends a drag
        // at its first step. A press on an empty cell or a coin leaves it false, so the grab can
        // go on.
        begun_on_immovable =
            candidate && tile_enum::TYPE_COIN != logic::tile::tile_info_manager::getInstance().type(candidate->index());
        candidate = find_nearest_tile(x, y);
        if (!candidate) return;
    }
    // The drag lesson's grab takes only the highlighted tile.
    if (at_drag_step(drag_lesson::STEP_DRAG2) && !is_highlighted(col, row)) return;
    // Ends the last selection but keeps prev_select_tile_, which check_start_drag_mode needs
    // further down; clearing it here would make a double press impossible.
    reset(true, false);
    select_tile_ = candidate;
    // The origin stays in raw pixels, the unit check_move_tile measures in, while the convert pair
    // is scaled for cell lookups and for placing the tile.
    select_mouse_pos_origin_x_ = in_touch.global_x;
    select_mouse_pos_origin_y_ = in_touch.global_y;
    select_mouse_pos_convert_x_ = x;
    select_mouse_pos_convert_y_ = y;
    did_down_ = true;
    is_origin_tile_type_unable_move_ = begun_on_immovable;
    // Its first touch, on the highlighted tile, only takes the lesson on;
    // a touch elsewhere is dropped.
    if (at_drag_step(drag_lesson::STEP_DRAG1)) {
        // On the highlighted tile the selection is kept, so that the release stores it as the
        // remembered tile, without which the next step's grab would not start.
        if (is_highlighted(col, row)) lessons().next_step();
        else reset(false, false);
        return;
    }
    check_start_drag_mode(col, row);
    // A press that grabs nothing voids the older tap. Its own release then stores a new tile and
    // time, so a slow second tap counts as the first of a new pair.
    if (!is_drag_mode_) {
        prev_select_tile_.reset();
        prev_select_tile_time_ = -1;
    }
}

// Looks at the eight cells around the pressed one and returns the movable tile whose centre is
// closest to the finger, or null when none of them can move.
std::shared_ptr<obj::tile::tile> util_tile_list_touch::find_nearest_tile(double in_x, double in_y) const {
    const int px = static_cast<int>(in_x);
    const int py = static_cast<int>(in_y);
    const int col = util_tile::calc_tile_index_x(in_x);
    const int row = util_tile::calc_tile_index_y(in_y, owner_->y());
    // Left, right, up, down, left-down, left-up, right-down, right-up; later wins a tie.
    const int around[8][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    std::shared_ptr<obj::tile::tile> nearest;
    long best = 0;
    for (const auto& step : around) {
        const int c = col + step[0];
        const int r = row + step[1];
        if (!is_movable_cell(c, r)) continue;
        const int cx = static_cast<int>(util_tile::calc_tile_list_pos_x(c) + HALF);
        const int cy = static_cast<int>(owner_->y() + util_tile::calc_tile_list_pos_y(r) + HALF);
        // Squared distance is enough for comparing: a finger at (100, 200) and a centre at (70,
        // 240) give 900 + 1600 = 2500.
        const long d = static_cast<long>(px - cx) * (px - cx) + static_cast<long>(py - cy) * (py - cy);
        // The first hit is taken whatever its distance, so the starting value of best does not
        // matter.
        if (!nearest || d <= best) {
            nearest = owner_->container_tiles()->get_tile(c, r);
            best = d;
        }
    }
    return nearest;
}

void util_tile_list_touch::check_start_drag_mode(int in_col, int in_row) {
    // The opening lesson teaches swipes only.
    if (lessons().is_playing(::tutorial::logic::tutorial_enum::TYPE_WORLD1_START)) return;
    // A negative time marks that no tap is remembered.
    if (!prev_select_tile_ || prev_select_tile_time_ < 0) return;
    // The drag lesson's second touch grabs the tile at once, however slow.
    if (at_drag_step(drag_lesson::STEP_DRAG2)) {
        start_grab();
        lessons().next_step();
        return;
    }
    // After a tap released at 12.0, a press at 12.25 can still grab, while one at 12.35 is treated
    // as a plain press.
    if (game_time() - prev_select_tile_time_ > DOUBLE_TOUCH_INTERVAL) return;
    if (select_tile_ != prev_select_tile_) {
        // The pressed cell counts, not the neighbour a press on an empty or
        // fixed cell picked in its place.
        if (std::abs(in_col - prev_select_tile_->array_pos_x()) > 1 ||
            std::abs(in_row - prev_select_tile_->array_pos_y()) > 1)
            return;
        select_tile_ = prev_select_tile_;
    }
    start_grab();
}

void util_tile_list_touch::start_grab() {
    // A move still running would write the same position as the grab. It is stopped before the
    // start position is read below, so the grab sets out from where the tile is drawn now.
    owner_->util_tile_list_tween()->stop_tween(select_tile_.get());
    is_drag_mode_ = true;
    prev_select_tile_.reset();
    prev_select_tile_time_ = -1;
    tween_grab_start_pos_ = {select_tile_->x(), select_tile_->y()};
    if (!tween_grab_) tween_grab_ = std::make_shared<rt::tween>();
    is_playing_grab_tween_ = true;
    auto tile = select_tile_;
    // Runs from 0 to 1 with the tween. The position is mixed by hand in on_update instead of being
    // animated, because its end, the finger, may move during the grab.
    auto progress = std::make_shared<double>(0);
    tween_grab_->reset(tile, GRAB_DURATION, rt::transition::linear);
    tween_grab_
        ->animate(rt::tween_property{[progress] { return *progress; }, [progress](double v) { *progress = v; }}, 1)
        .animate(rt::props::scale_x(tile), 1)
        .animate(rt::props::scale_y(tile), 1);
    tween_grab_->on_update([this, progress] {
        if (!select_tile_) return;
        const double p = *progress;
        const double to_x = select_mouse_pos_convert_x_ - HALF;
        const double to_y = select_mouse_pos_convert_y_ - owner_->y() - HALF;
        // With a start x of 100, a finger target of 200 and a progress of 0.25, x is 100 * 0.75 +
        // 200 * 0.25 = 125.
        select_tile_->set_position(tween_grab_start_pos_.x * (1 - p) + to_x * p,
                                   tween_grab_start_pos_.y * (1 - p) + to_y * p);
    });
    // From here on update() places the tile under the finger itself.
    tween_grab_->on_complete([this] { is_playing_grab_tween_ = false; });
    rt::juggler::main().add(tween_grab_);
    if (!logic::enums::is_ios())
        logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_VIBRATE, VIBRATE_MS);
}

// Takes raw pixels and measures from the press point. True means that the swipe was spent and the
// state reset, even if the move itself was refused; false means that nothing changed and the press
// goes on.
bool util_tile_list_touch::check_move_tile(double in_x_px, double in_y_px) {
    if (!select_tile_ || in_drag_steps()) return false;
    const double dx = in_x_px - select_mouse_pos_origin_x_;
    const double dy = in_y_px - select_mouse_pos_origin_y_;
    const double dist = dx * dx + dy * dy;
    if (dist < tile_move_dist_) return false;
    // The cosine of the angle to the horizontal. A slide of (10, 10) gives 0.707, which exceeds
    // both 0.5 and 0.7 and goes right; (5, 12) gives 0.38 and goes down.
    const double c = dx / std::sqrt(dist);
    std::uint32_t dir = util_tile_move::MOVE_TOP;
    if (c > dot_offset_) dir = util_tile_move::MOVE_RIGHT;
    else if (c < -dot_offset_) dir = util_tile_move::MOVE_LEFT;
    else if (dy > 0) dir = util_tile_move::MOVE_BOTTOM;
    const int col = select_tile_->array_pos_x();
    const int row = select_tile_->array_pos_y();
    int to_col = col;
    int to_row = row;
    if (util_tile_move::MOVE_RIGHT == dir) ++to_col;
    if (util_tile_move::MOVE_LEFT == dir) --to_col;
    // Rows count upwards while screen y grows downwards, so moving to the top raises the row.
    if (util_tile_move::MOVE_TOP == dir) ++to_row;
    if (util_tile_move::MOVE_BOTTOM == dir) --to_row;
    if (to_col < 0 || tile_enum::TILE_MAX_COL <= to_col || to_row < 0 ||
        static_cast<int>(owner_->tile_length()) <= to_row)
        return false;
    // The move runs before reset() because tweens take their pace from is_drag_mode(), which
    // reset() clears.
    const bool moved = owner_->util_tile_move()->move(*owner_, col, row, to_col, to_row, dir);
    // The remembered tap goes too, so a swipe cannot serve as the first half of a double press.
    reset(false, true);
    if (moved && owner_->owner()) owner_->owner()->sub_move_count();
    return true;
}

// Also called with null from inside a drag to cut it short. After a tap it stores the tile; after
// a drag it breaks, swipes or sends the tile home, depending on whether the tile changed cell.
void util_tile_list_touch::onTouchEnd(const rt::touch* in_touch) {
    if (!did_down_) return;
    if (!select_tile_) {
        reset(true, false);
        return;
    }
    if (!is_drag_mode_) {
        // Stored before reset(), which drops select_tile_ but is told to leave the remembered pair
        // alone.
        prev_select_tile_ = select_tile_;
        prev_select_tile_time_ = game_time();
        reset(true, false);
        return;
    }
    if (at_drag_step(drag_lesson::STEP_DRAG3)) {
        // The drag lesson's release: what the drag lined up breaks, and the
        // lesson goes on, moved or not; a tile never moved glides home
        // rather than hang under a finger that is gone.
        if (did_moved_) break_dragged();
        else reset(true, false);
        lessons().next_step();
        return;
    }
    if (did_moved_) {
        break_dragged();
        return;
    }
    // A drag that never left its cell is a swipe from the press point, made
    // at the drag's pace (the drag ends with it). A swipe that is refused
    // would leave the tile under the finger, so it glides home.
    if (in_touch) {
        // check_move_tile resets select_tile_, so a copy keeps the tile at hand for the glide
        // home.
        auto tile = select_tile_;
        if (check_move_tile(in_touch->global_x, in_touch->global_y)) {
            if (!owner_->util_tile_list_tween()->is_moving(tile.get()))
                owner_->util_tile_list_tween()->start_tween(tile, tile->real_x(), tile->real_y(), false);
            return;
        }
    }
    reset(true, false);
}

void util_tile_list_touch::break_dragged() {
    // Held locally, since the calls below can lead to reset(). The direction and the cell are read
    // before the final reset() wipes them.
    auto tile = select_tile_;
    const auto broken =
        owner_->util_tile_break()->break_all(*owner_, tile->array_pos_x(), tile->array_pos_y(), move_dir_);
    owner_->do_after_tile_break(&broken);
    if (owner_->owner()) owner_->owner()->sub_move_count();
    reset();
}

// Returns true while the drag was handled, also in a call that ends it. The tile follows the
// finger freely; its grid cell changes only when the finger's cell differs from it.
bool util_tile_list_touch::update(double, double in_board_y) {
    if (!select_tile_ || !is_drag_mode_) return false;
    if (is_origin_tile_type_unable_move_) {
        reset(true, false);
        return false;
    }
    // During the grab tween on_update sets the position; placing the tile here as well would skip
    // the glide.
    if (!is_playing_grab_tween_) place_under_finger();
    const int col = util_tile::calc_tile_index_x(select_mouse_pos_convert_x_);
    const int row = util_tile::calc_tile_index_y(select_mouse_pos_convert_y_, in_board_y);
    // Beyond the board the tile still follows the finger but keeps its last cell.
    if (col < 0 || tile_enum::TILE_MAX_COL <= col || row < 0 || static_cast<int>(owner_->tile_length()) <= row)
        return true;
    const int tile_col = select_tile_->array_pos_x();
    const int tile_row = select_tile_->array_pos_y();
    if (col == tile_col && row == tile_row) {
        drag_mode_move_none();
        return true;
    }
    std::uint32_t dir = 0;
    if (row == tile_row) dir = col < tile_col ? util_tile_move::MOVE_LEFT : util_tile_move::MOVE_RIGHT;
    else if (col == tile_col) dir = row > tile_row ? util_tile_move::MOVE_TOP : util_tile_move::MOVE_BOTTOM;
    else if (row > tile_row) dir = col < tile_col ? MOVE_LEFT_TOP : MOVE_RIGHT_TOP;
    else dir = col < tile_col ? MOVE_LEFT_BOTTOM : MOVE_RIGHT_BOTTOM;
    int to_col = col;
    // Diagonals are split, vertical part first. With the tile at (2, 3) and the finger in (3, 4),
    // this call goes up to (2, 4); the next one finds equal rows and goes right to (3, 4).
    if (MOVE_LEFT_TOP == dir || MOVE_RIGHT_TOP == dir) {
        dir = util_tile_move::MOVE_TOP;
        to_col = tile_col;
    } else if (MOVE_LEFT_BOTTOM == dir || MOVE_RIGHT_BOTTOM == dir) {
        dir = util_tile_move::MOVE_BOTTOM;
        to_col = tile_col;
    }
    if (!is_enable_drag(to_col, row)) {
        // The shake comes first, because refuse_drag() ends in a reset that lets go of the tile.
        select_tile_->shake();
        refuse_drag();
        return true;
    }
    // A guided tile is dragged only the way its arrow points.
    if (const auto* guides = owner_->container_tile_guide();
        guides && !guides->check_guide(tile_col, tile_row, to_col, row, dir)) {
        reset(true, false);
        play(sound::sound_enum::SOUND_TILE_TOUCH_MISS);
        return true;
    }
    // Set before the grid changes: a collision with the hero inside the move calls onTouchEnd,
    // which picks breaking over gliding home by this flag.
    did_moved_ = true;
    move_dir_ = dir;
    auto target = owner_->container_tiles()->get_tile(to_col, row);
    if (!target) {
        drag_mode_move_tile(to_col, row);
    } else if (tile_enum::TILE_COIN == target->index()) {
        if (istage_field* stage = owner_->owner())
            stage->take_coin(target.get(), logic::coin::local_data::getInstance().get_gold(0), 1, true, std::nullopt);
        // The cell is read again after the coin is taken, so the removal runs only if something
        // still stands there.
        if (auto left = owner_->container_tiles()->get_tile(to_col, row))
            owner_->container_tiles()->remove_tile_totally(left, false);
        drag_mode_move_tile(to_col, row);
    } else {
        drag_mode_swap_tile(to_col, row);
    }
    return true;
}

void util_tile_list_touch::place_under_finger() {
    select_tile_->set_position(select_mouse_pos_convert_x_ - HALF, select_mouse_pos_convert_y_ - owner_->y() - HALF);
}

// The target cell may be empty, hold a coin to collect or hold a movable tile to swap with. A cell
// with a guide tile is refused.
bool util_tile_list_touch::is_enable_drag(int in_col, int in_row) const {
    if (owner_->has_not_enable_move_tile(in_col, in_row)) return false;
    if (const auto* guides = owner_->container_tile_guide(); guides && guides->get_tile(in_col, in_row)) return false;
    auto target = owner_->container_tiles()->get_tile(in_col, in_row);
    return !target || tile_enum::TILE_COIN == target->index() || is_movable_index(*target);
}

void util_tile_list_touch::refuse_drag() {
    // Null skips the swipe attempt, so a tile that has not moved goes straight home, while one
    // that has moved goes through break_dragged().
    onTouchEnd(nullptr);
    play(sound::sound_enum::SOUND_TILE_TOUCH_MISS);
}

// Moves the grabbed tile into an empty cell. The drawn position is left alone, since it belongs to
// the finger.
void util_tile_list_touch::drag_mode_move_tile(int in_col, int in_row) {
    auto tile = select_tile_;
    const int from_col = tile->array_pos_x();
    const int from_row = tile->array_pos_y();
    owner_->do_after_tile_move(from_col, from_row);
    tile->set_array_pos_x(in_col);
    tile->set_array_pos_y(in_row);
    // The cell just left; drag_mode_move_none compares it with the current one to tell whether the
    // last step went up.
    prev_tile_x_ = from_col;
    prev_tile_y_ = from_row;
    owner_->container_tiles()->set_tile(nullptr, from_col, from_row);
    owner_->container_tiles()->set_tile(tile, in_col, in_row);
    // A hit has already ended the drag, so the hero is not sent on.
    if (check_collision_hero_and_select_tile(true)) return;
    if (auto* hero = owner_->owner() ? owner_->owner()->hero() : nullptr) hero->auto_move();
}

void util_tile_list_touch::drag_mode_swap_tile(int in_col, int in_row) {
    auto tile = select_tile_;
    auto other = owner_->container_tiles()->get_tile(in_col, in_row);
    const int from_col = tile->array_pos_x();
    const int from_row = tile->array_pos_y();
    owner_->do_after_tile_move(from_col, from_row);
    tile->set_array_pos_x(in_col);
    tile->set_array_pos_y(in_row);
    other->set_array_pos_x(from_col);
    other->set_array_pos_y(from_row);
    prev_tile_x_ = from_col;
    prev_tile_y_ = from_row;
    // The other tile has its new indices by now, so the tween gets the coordinates of the cell
    // being vacated. The grabbed tile gets no tween, as it is under the finger.
    owner_->util_tile_list_tween()->start_tween(other, other->real_x(), other->real_y(), true);
    owner_->container_tiles()->set_tile(other, from_col, from_row);
    owner_->container_tiles()->set_tile(tile, in_col, in_row);
    play(sound::sound_enum::SOUND_TILE_MOVE);
    // The second check_make_empty_tiles call is skipped if the first one succeeds. Success by
    // either ends the drag, and reset() sends the tile home only if the grid still holds it.
    if (owner_->check_set_make_empty_tile_convert_type(tile.get(), other.get()) &&
        (owner_->check_make_empty_tiles(tile, from_col, from_row) ||
         owner_->check_make_empty_tiles(other, in_col, in_row)))
        reset(true, false);
}

// While the finger rests in the tile's own cell, the drawn tile can still slide into the hero. The
// test is repeated only after a step up by one: from (3, 4) to (3, 5), prev_tile_y_ 4 equals 5 -
// 1.
void util_tile_list_touch::drag_mode_move_none() {
    if (!did_moved_ || prev_tile_x_ != select_tile_->array_pos_x() || prev_tile_y_ != select_tile_->array_pos_y() - 1)
        return;
    auto* hero = owner_->owner() ? owner_->owner()->hero() : nullptr;
    check_collision_hero_and_select_tile(hero && hero->current_tile_y() == select_tile_->array_pos_y());
}

// Returns true when the hero was touched, and the drag is over by then. The cheap cell test, for
// the tile's own row and the one above, comes before the comparison of drawn rectangles.
bool util_tile_list_touch::check_collision_hero_and_select_tile(bool in_reversal) {
    istage_field* stage = owner_->owner();
    auto* hero = stage ? stage->hero() : nullptr;
    if (!hero || !select_tile_) return false;
    const int col = select_tile_->array_pos_x();
    const int row = select_tile_->array_pos_y();
    if (hero->current_tile_x() != col || (hero->current_tile_y() != row && hero->current_tile_y() != row + 1))
        return false;
    // The tile's y is relative to the list, so the list's own y is added before comparing with the
    // hero's rectangle.
    const rt::rect drawn{select_tile_->x(), select_tile_->y() + owner_->y(), obj::tile::tile::SIZE,
                         obj::tile::tile::SIZE};
    if (!overlaps(hero->rect_full_size(), drawn)) return false;
    if (stage->check_take_item(select_tile_.get())) {
        onTouchEnd(nullptr);
        return true;
    }
    // Reversed before refuse_drag(), so the breaking that follows starts from the cell the tile
    // went back to.
    if (in_reversal) reverse_tile();
    if (select_tile_) select_tile_->shake();
    refuse_drag();
    return true;
}

// Swaps the tile with whatever stands in its previous cell. The indices and the standing tile are
// read first, because the setters and set_tile overwrite them.
void util_tile_list_touch::reverse_tile() {
    auto tile = select_tile_;
    auto& grid = *owner_->container_tiles();
    const int back_col = tile->prev_array_pos_x();
    const int back_row = tile->prev_array_pos_y();
    const int col = tile->array_pos_x();
    const int row = tile->array_pos_y();
    play(sound::sound_enum::SOUND_TILE_MOVE);
    auto standing = grid.get_tile(back_col, back_row);
    tile->set_array_pos_x(back_col);
    tile->set_array_pos_y(back_row);
    grid.set_tile(tile, back_col, back_row);
    owner_->util_tile_list_tween()->start_tween(tile, tile->real_x(), tile->real_y(), true);
    // A null here empties the cell the tile came from.
    grid.set_tile(standing, col, row);
    if (standing) {
        standing->set_array_pos_x(col);
        standing->set_array_pos_y(row);
        owner_->util_tile_list_tween()->start_tween(standing, standing->real_x(), standing->real_y(), true);
    }
}

void util_tile_list_touch::restore_select_tile() {
    if (!is_drag_mode_ || !select_tile_) return;
    owner_->util_tile_list_tween()->start_tween(select_tile_, select_tile_->real_x(), select_tile_->real_y(), false);
    play(sound::sound_enum::SOUND_TILE_MOVE);
}

void util_tile_list_touch::reset(bool in_need_check_restore, bool in_need_reset_prev_select_tile) {
    // The grid must still hold this very tile at its cell; a tile that was broken or replaced is
    // not sent gliding. This runs before the flags are cleared, as restore_select_tile needs the
    // drag mode and the selection.
    if (in_need_check_restore && select_tile_ && owner_ && owner_->container_tiles() &&
        owner_->container_tiles()->get_tile(select_tile_->array_pos_x(), select_tile_->array_pos_y()) == select_tile_)
        restore_select_tile();
    if (in_need_reset_prev_select_tile) {
        prev_select_tile_.reset();
        prev_select_tile_time_ = -1;
    }
    select_tile_.reset();
    did_down_ = false;
    is_drag_mode_ = false;
    did_moved_ = false;
    move_dir_ = 0;
    prev_tile_x_ = prev_tile_y_ = -1;
    is_origin_tile_type_unable_move_ = false;
    stop_grab_tween();
}

// Drops the selection if it is this tile, so the drag does not go on with it; other tiles and null
// change nothing.
bool util_tile_list_touch::check_reset_select(const obj::tile::tile* in_tile) {
    if (!in_tile || select_tile_.get() != in_tile) return false;
    reset();
    return true;
}

// Follows a shift of the board by one row: the cell last left gets a lower row number, and a
// running grab starts one tile lower on the screen.
bool util_tile_list_touch::update_tile_pos() {
    if (!select_tile_) return false;
    --prev_tile_y_;
    if (is_playing_grab_tween_) {
        tween_grab_start_pos_.y += obj::tile::tile::SIZE;
        place_under_finger();
    }
    return true;
}

bool util_tile_list_touch::stop_grab_tween() {
    if (!tween_grab_) return false;
    tween_grab_->stop();
    rt::juggler::main().remove(tween_grab_.get());
    // Cleared by hand, because a tween stopped midway would otherwise leave update() waiting for
    // its end.
    is_playing_grab_tween_ = false;
    return true;
}

bool util_tile_list_touch::clear() {
    // No glide home is started here; the selection and the remembered tap are simply dropped.
    reset(false, true);
    remove_touch_event();
    return true;
}

}  // namespace stages::game::tile::util
