/*
 * Moves tiles to their cells with a pool of reusable tweens. A move is either a single straight
 * leg or two: a dip that shrinks the tile at the halfway point and a rise to the cell. Both kinds
 * end in land(), which frees the slot, snaps the tile into place and, outside a drag, asks the
 * owner to look for breaks. A slot is free when its target is null, and the lookup, reuse and
 * release code rests on that.
 */
#include "stages/game/tile/util/util_tile_list_tween.h"

#include "conf.h"
#include "obj/tile/tile.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_tile_list_touch.h"

namespace stages::game::tile::util {

namespace {
// Keeps the shrunken tile centred on the halfway point.
constexpr double DIP_OFFSET = (1 - util_tile_list_tween::SCALE_OFFSET) / 2 * obj::tile::tile::SIZE;
}  // namespace

// One pool slot. The vector holds slots by pointer, so their addresses stay valid as it grows; the
// tween callbacks keep a raw pointer to their slot.
struct util_tile_list_tween::move {
    std::shared_ptr<rt::tween> tween = std::make_shared<rt::tween>();
    std::shared_ptr<obj::tile::tile> target;
    bool is_down_leg = false;
    bool at_drag_pace = false;
    double end_x = 0;
    double end_y = 0;
};

util_tile_list_tween::util_tile_list_tween(tile_list& in_owner)
    : owner_(&in_owner),
      total_tween_duration_normal_(conf::is_mobile() ? TOTAL_TWEEN_DURATION_NORMAL_MODE_MOBILE
                                                     : TOTAL_TWEEN_DURATION_NORMAL_MODE_PC),
      tween_duration_normal_(total_tween_duration_normal_ / 2) {}

util_tile_list_tween::~util_tile_list_tween() { clear(); }

bool util_tile_list_tween::init_tween() {
    if (!tween_vec_.empty()) return false;
    for (std::size_t i = 0; i < INIT_TWEEN_COUNT; ++i) tween_vec_.push_back(std::make_unique<move>());
    return true;
}

// Passing null finds a free slot, which is how start_tween asks for one.
util_tile_list_tween::move* util_tile_list_tween::get_tween_by_target(const obj::tile::tile* in_tile) {
    for (auto& each : tween_vec_)
        if (each->target.get() == in_tile) return each.get();
    return nullptr;
}

bool util_tile_list_tween::is_moving(const obj::tile::tile* in_tile) const {
    // The null test matters: free slots have a null target and would match a null tile.
    for (const auto& each : tween_vec_)
        if (in_tile && each->target.get() == in_tile) return true;
    return false;
}

bool util_tile_list_tween::is_drag_mode() const {
    const util_tile_list_touch* touch = owner_ ? owner_->util_tile_list_touch() : nullptr;
    return touch && touch->is_drag_mode();
}

// The normal value is half the total, so dip and rise together take the whole of it and a single
// glide takes half.
double util_tile_list_tween::leg_duration(const move& in_move) const {
    return in_move.at_drag_pace ? TWEEN_DURATION_DRAG_MODE : tween_duration_normal_;
}

bool util_tile_list_tween::start_tween(const std::shared_ptr<obj::tile::tile>& in_tile, double in_to_x,
                                       double in_to_y, bool in_is_down) {
    if (!in_tile || !owner_) return false;
    // A tile already moving keeps its slot, so two tweens never pull at one tile; the pool grows
    // only when no slot is free.
    move* picked = get_tween_by_target(in_tile.get());
    if (!picked) picked = get_tween_by_target(nullptr);
    if (!picked) {
        tween_vec_.push_back(std::make_unique<move>());
        picked = tween_vec_.back().get();
    }
    rt::juggler::main().remove(picked->tween.get());
    picked->target = in_tile;
    // Fixed at the start, so both legs keep the same pace even if the drag ends between them.
    picked->at_drag_pace = is_drag_mode();
    if (in_is_down) {
        in_tile->end_shake();
        start_down(*picked, in_to_x, in_to_y);
    } else {
        picked->end_x = in_to_x;
        picked->end_y = in_to_y;
        start_up(*picked);
    }
    return true;
}

void util_tile_list_tween::start_down(move& io_move, double in_to_x, double in_to_y) {
    // The dip ends midway: from x 100 to 180 that is 140, plus the centring offset.
    auto& tile = io_move.target;
    run_leg(io_move, true, (tile->x() + in_to_x) / 2 + DIP_OFFSET, (tile->y() + in_to_y) / 2 + DIP_OFFSET,
            leg_duration(io_move));
}

void util_tile_list_tween::start_up(move& io_move) {
    run_leg(io_move, false, io_move.end_x, io_move.end_y, leg_duration(io_move));
}

void util_tile_list_tween::run_leg(move& io_move, bool in_is_down, double in_to_x, double in_to_y, double in_seconds) {
    auto& tile = io_move.target;
    io_move.is_down_leg = in_is_down;
    io_move.end_x = in_to_x;
    io_move.end_y = in_to_y;
    const double scale = in_is_down ? SCALE_OFFSET : 1;
    io_move.tween->reset(tile, in_seconds, in_is_down ? rt::transition::ease_in : rt::transition::linear);
    io_move.tween->animate(rt::props::x(tile), in_to_x)
        .animate(rt::props::y(tile), in_to_y)
        .animate(rt::props::scale_x(tile), scale)
        .animate(rt::props::scale_y(tile), scale);
    // The slot is captured raw, so clear() has to stop and remove the tweens before it destroys
    // the slots.
    move* self = &io_move;
    if (in_is_down)
        io_move.tween->on_complete([this, self] {
            // The second leg aims at the cell as it is when the dip ends.
            self->end_x = self->target->real_x();
            self->end_y = self->target->real_y();
            start_up(*self);
        });
    else
        io_move.tween->on_complete([this, self] { land(*self); });
    rt::juggler::main().add(io_move.tween);
}

// The target is copied first, because release() drops it. The slot is freed before the break
// check, so the tile no longer counts as moving there.
void util_tile_list_tween::land(move& io_move) {
    std::shared_ptr<obj::tile::tile> tile = io_move.target;
    release(io_move);
    tile->set_position(tile->real_x(), tile->real_y());
    tile->reset_tween();
    // The drag mode is asked at landing, not taken from at_drag_pace: a tile pushed aside in a
    // drag that has since ended is still checked. While a drag lasts, its lines wait for the
    // release.
    if (owner_ && !is_drag_mode())
        owner_->check_break_tile(tile, tile->prev_array_pos_x(), tile->prev_array_pos_y());
}

void util_tile_list_tween::release(move& io_move) {
    io_move.tween->stop();
    rt::juggler::main().remove(io_move.tween.get());
    io_move.target.reset();
}

// Leaves the tile where it is drawn, with no snap and no break check; the grab starts from that
// position.
bool util_tile_list_tween::stop_tween(const obj::tile::tile* in_tile) {
    move* found = in_tile ? get_tween_by_target(in_tile) : nullptr;
    if (!found) return false;
    release(*found);
    return true;
}

bool util_tile_list_tween::update_tween_pos() {
    for (auto& each : tween_vec_) {
        if (!each->target) continue;
        if (each->is_down_leg) {
            // The dip's end moves down with the row, over the leg's whole time, already as far along.
            const double run = each->tween->current_sec();
            run_leg(*each, true, each->end_x, each->end_y + obj::tile::tile::SIZE, leg_duration(*each));
            each->tween->advance_sec(run);
        } else {
            // The rise goes to the renumbered cell in the time it had left.
            const double left = each->tween->total_sec() - each->tween->current_sec();
            run_leg(*each, false, each->target->real_x(), each->target->real_y(), left);
        }
    }
    return true;
}

bool util_tile_list_tween::clear() {
    for (auto& each : tween_vec_) release(*each);
    tween_vec_.clear();
    // With no owner, a later start_tween returns false, so the object is done after this.
    owner_ = nullptr;
    return true;
}

}  // namespace stages::game::tile::util
