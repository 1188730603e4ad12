/*
 * A glide tweens this whole container, so the figure and its message travel together. When a glide
 * ends, its completion posts the next one to the loop, which keeps the figure wandering until
 * stop_move() empties the tween slot. A touch goes through the same move(), replacing the running
 * glide.
 */
#include "stages/world/worldmap/map/deco/chaser.h"

#include "logic/enums.h"
#include "runtime/anim/juggler.h"
#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"
#include "runtime/display/tween_props.h"
#include "stages/world/worldmap/map/deco/deco.h"

namespace stages::world::worldmap::map::deco {

namespace {
constexpr double MSG_X = -90;
constexpr double MSG_Y = -95;
constexpr double BAND = 1024;
}  // namespace

chaser::chaser(const std::string& in_file, const std::string& in_armature) : file_(in_file), armature_(in_armature) {}

chaser::~chaser() {
    if (move_) rt::juggler::main().remove(move_.get());
}

void chaser::init() {
    obj_ = std::make_shared<deco>(file_, armature_, false);
    add_child(obj_);
    obj_->init();
    touch_ = obj_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) {
        if (!rt::get_touch(in_event, obj_.get(), rt::touch_phase::began)) return;
        move();
        if (msg_) msg_->show();
    });
    msg_ = std::make_shared<deco>(MSG_FILE, MSG_ARMATURE, false);
    msg_->set_position(MSG_X, MSG_Y);
    add_child(msg_);
    msg_->init();
    // The clip may still be loading; hiding now also clears the flag that deco::on_loaded()
    // checks, so the message won't start playing when it arrives.
    msg_->hide();
    msg_done_ = msg_->add_listener(deco::EVENT_ANI_COMPLETE, [this](rt::event&) {
        if (msg_) msg_->hide();
    });
}

// Each call picks a new target, even if the figure is already shown and gliding.
void chaser::show() {
    move();
    if (obj_) obj_->show();
    set_visible(true);
}

void chaser::hide() {
    stop_move();
    if (obj_) obj_->hide();
    if (msg_) msg_->hide();
    set_visible(false);
}

bool chaser::stop_move() {
    if (move_) rt::juggler::main().remove(move_.get());
    move_.reset();
    return true;
}

bool chaser::is_moving() const { return move_ && !move_->is_done(); }

void chaser::move() {
    rt::random& rng = rt::loop::current().rng();
    // Draws again until the zone differs from the last target: a draw of 0.6 gives 2.4, cut to
    // zone 2, the lower left. As the field starts at 0, the first glide never heads for the upper
    // left.
    unsigned zone = current_location_;
    while (zone == current_location_) zone = static_cast<unsigned>(rng.next() * LOCATION_MAX);
    const double half = logic::enums::WIDTH * 0.5;
    // The figure's own size: the message beside it, hidden or not, is no
    // part of what must stay inside the band.
    const double w = obj_ ? obj_->width() : 0;
    const double h = obj_ ? obj_->height() : 0;
    const bool left = LOCATION_LEFT_TOP == zone || LOCATION_LEFT_BTM == zone;
    const bool top = LOCATION_LEFT_TOP == zone || LOCATION_RIGHT_TOP == zone;
    const double x_from = left ? 0 : half;
    // Only the right and lower zones give up the figure's size, as their far edges are the band's
    // own. A figure 100 high in a lower zone gets a y from 0 to 924, in an upper one from -1024 to
    // 0.
    const double x_to = left ? half : logic::enums::WIDTH - w;
    const double y_from = top ? -BAND : 0;
    const double y_to = top ? 0 : BAND - h;
    const double tx = x_from + rng.next() * (x_to - x_from);
    const double ty = y_from + rng.next() * (y_to - y_from);
    // The old glide must go first, or two tweens would set x and y at once.
    stop_move();
    auto me = self<chaser>();
    move_ = std::make_shared<rt::tween>(me, MOVE_SEC, rt::transition::quad_ease_out);
    move_->animate(rt::props::x(me), tx).animate(rt::props::y(me), ty);
    move_->on_complete([this] {
        // The next glide replaces this tween, which is still running its
        // completion: it is freed at the end of the turn.
        rt::loop::current().post([weak = std::weak_ptr<chaser>(self<chaser>())] {
            // A touch may have begun a new glide before this runs, or stop_move() may have emptied
            // the slot; in both cases the posted call does nothing.
            if (auto self = weak.lock(); self && self->move_ && self->move_->is_done()) self->move();
        });
    });
    // Holds the target from the start of the glide, so a touch on the way rules out the zone being
    // headed for, not the one left behind.
    current_location_ = zone;
    rt::juggler::main().add(move_);
}

bool chaser::clear() {
    stop_move();
    touch_.reset();
    msg_done_.reset();
    for (auto* part : {&obj_, &msg_}) {
        if (!*part) continue;
        (*part)->clear();
        (*part)->remove_from_parent();
        part->reset();
    }
    return true;
}

}  // namespace stages::world::worldmap::map::deco
