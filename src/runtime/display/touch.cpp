/*
 * Follows a single pointer through press, move, release and hover, and sends each step as a
 * bubbling event to a node of the stage. A press picks its target by hit test, and later moves and
 * the release go to that node wherever the pointer is; hovering tests again on each move. The
 * state between calls is the current touch, the pressed flag and the last hover target. Nodes are
 * held weakly, so one that dies simply gets no more events.
 */
#include "runtime/display/touch.h"

#include "runtime/display/container.h"
#include "runtime/display/stage.h"

namespace rt {

point touch::location_in(const display_object* in_space) const {
    if (!in_space) return {global_x, global_y};
    return in_space->global_to_local({global_x, global_y});
}

bool touch::is_on(const display_object* in_node) const {
    auto t = target.lock();
    // Climbs from the target to the root, so a touch on a button's label is also on the button. A
    // dead target or a null node gives false.
    for (const display_object* n = t.get(); n; n = n->parent())
        if (n == in_node) return true;
    return false;
}

const touch* get_touch(const event& in_event, const display_object* in_node, std::optional<touch_phase> in_phase) {
    auto data = in_event.data.as_object<touch_event_data>();
    if (!data) return nullptr;
    for (auto& t : data->touches) {
        if (in_phase && t.phase != *in_phase) continue;
        // The result points into the event's payload, so it must not be kept after that payload is
        // gone.
        if (t.is_on(in_node)) return &t;
    }
    return nullptr;
}

touch_processor::touch_processor(std::shared_ptr<rt::stage> in_stage) : stage_(in_stage) {}

std::shared_ptr<display_object> touch_processor::hit(double in_x_px, double in_y_px) const {
    auto s = stage_.lock();
    if (!s) return nullptr;
    // A touch on empty space belongs to the stage, so stage listeners hear
    // every touch (the board reads its swipes there).
    display_object* h = s->hit_test(s->global_to_local({in_x_px, in_y_px}));
    if (!h) return s;
    return h->weak_from_this().lock();
}

void touch_processor::send(touch& in_touch, display_object* in_receiver) {
    if (!in_receiver) return;
    auto data = std::make_shared<touch_event_data>();
    // Listeners receive a copy, so later pointer input does not change a touch they have kept.
    data->touches.push_back(in_touch);
    event e;
    e.type = display_events::TOUCH;
    e.bubbles = true;
    e.data = payload::object(data);
    in_receiver->dispatch(e);
}

namespace {
// Moves the touch to a new position in a new phase, keeping where it was.
void advance(touch& io_touch, double in_x_px, double in_y_px, touch_phase in_phase, double in_time_ms) {
    // The old position must be saved before it is overwritten: from x 10 to x 30 gives previous 10
    // and global 30, a step of 20.
    io_touch.previous_global_x = io_touch.global_x;
    io_touch.previous_global_y = io_touch.global_y;
    io_touch.global_x = in_x_px;
    io_touch.global_y = in_y_px;
    io_touch.phase = in_phase;
    io_touch.timestamp_ms = in_time_ms;
}
}  // namespace

void touch_processor::pointer_down(double in_x_px, double in_y_px, double in_time_ms) {
    // A second press without a release first ends the running touch at its last position, so its
    // target still hears an end.
    if (pressed_) pointer_up(current_.global_x, current_.global_y, in_time_ms);
    // A hover target is left when the press starts elsewhere.
    auto target = hit(in_x_px, in_y_px);
    if (auto old = hover_target_.lock(); old && old != target) {
        touch out = current_;
        out.phase = touch_phase::hover;
        // With the new target in place, get_touch() on the old node finds nothing, unless the new
        // target lies inside that node.
        out.target = target;
        send(out, old.get());
    }
    hover_target_.reset();
    pressed_ = true;
    // Starting from a fresh touch clears the cancelled flag and the old target.
    current_ = touch{};
    current_.id = next_id_++;
    current_.phase = touch_phase::began;
    current_.global_x = current_.previous_global_x = in_x_px;
    current_.global_y = current_.previous_global_y = in_y_px;
    current_.target = target;
    current_.timestamp_ms = in_time_ms;
    if (target) send(current_, target.get());
}

void touch_processor::pointer_move(double in_x_px, double in_y_px, bool in_pressed, double in_time_ms) {
    if (pressed_ && in_pressed) {
        advance(current_, in_x_px, in_y_px, touch_phase::moved, in_time_ms);
        if (auto t = current_.target.lock()) send(current_, t.get());
        return;
    }
    // A move without the button while a press is on record means the release was not reported, so
    // the touch ends here before hovering starts.
    if (pressed_) pointer_up(in_x_px, in_y_px, in_time_ms);
    // Hover: the node under the pointer hears it; the one it left hears an
    // event that holds no touch on it.
    auto target = hit(in_x_px, in_y_px);
    touch h;
    h.id = 0;
    h.phase = touch_phase::hover;
    h.previous_global_x = current_.global_x;
    h.previous_global_y = current_.global_y;
    h.global_x = in_x_px;
    h.global_y = in_y_px;
    h.target = target;
    h.timestamp_ms = in_time_ms;
    // Hover moves are recorded here as well, so the next hover or release has a correct previous
    // position.
    current_.global_x = in_x_px;
    current_.global_y = in_y_px;
    auto old = hover_target_.lock();
    if (old && old != target) send(h, old.get());
    hover_target_ = target;
    if (target) send(h, target.get());
}

void touch_processor::pointer_up(double in_x_px, double in_y_px, double in_time_ms) {
    if (!pressed_) return;
    // Cleared before sending, so a listener that calls pointer_up() or cancel() from the ended
    // event does not end the touch twice.
    pressed_ = false;
    advance(current_, in_x_px, in_y_px, touch_phase::ended, in_time_ms);
    if (auto t = current_.target.lock()) send(current_, t.get());
    current_.target.reset();
}

void touch_processor::cancel(double in_time_ms) {
    if (!pressed_) return;
    // Must be set before pointer_up(), which sends a copy of the touch as it stands then.
    current_.cancelled = true;
    pointer_up(current_.global_x, current_.global_y, in_time_ms);
    current_.cancelled = false;
}

}  // namespace rt
