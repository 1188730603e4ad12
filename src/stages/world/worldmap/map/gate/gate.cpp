/*
 * Holds the open or closed state and the link between the gate and its book. Changing the state
 * does not touch the book; the derived kinds call show_book() or hide_book() themselves. The touch
 * listener lives only between those two calls, so a gate without a showing book passes nothing on.
 */
#include "stages/world/worldmap/map/gate/gate.h"

#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"
#include "stages/world/worldmap/map/gate/book_icon.h"

namespace stages::world::worldmap::map::gate {

gate::gate(std::int32_t in_world_index) : world_index_(in_world_index) {}

gate::~gate() = default;

bool gate::open() {
    state_ = STATE_OPEN;
    return true;
}

bool gate::close(bool in_show_book) {
    state_ = in_show_book ? STATE_CLOSE_SHOW_BOOK : STATE_CLOSE_HIDE_BOOK;
    return true;
}

void gate::show() { set_visible(true); }

void gate::hide() { set_visible(false); }

void gate::init_book(double in_x, double in_y) {
    book_ = std::make_shared<book_icon>(world_index_);
    book_->set_position(in_x, in_y);
    add_child(book_);
    book_->hide();
}

bool gate::show_book() {
    // Closing twice with the book showing gets here twice; the check keeps the listener already in
    // place.
    if (!touch_.active()) touch_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
    if (book_) book_->show();
    return true;
}

bool gate::hide_book() {
    touch_.reset();
    if (book_) book_->hide();
    return true;
}

bool gate::is_book_shown() const { return book_ && book_->visible(); }

// Any part of the gate passes its touch on to the book; the book counts a
// touch that also reached it directly only once.
void gate::on_touch(rt::event& in_event) {
    // Also covers a gate whose init_book() was never called, so the book is not null below.
    if (!is_book_shown()) return;
    const rt::touch* t = rt::get_touch(in_event, this);
    if (!t) return;
    book_->touch(t->phase);
}

bool gate::clear() {
    touch_.reset();
    if (book_) {
        book_->clear();
        book_->remove_from_parent();
        book_.reset();
    }
    // Back to no world and closed, so a rabbit cleared while open no longer refuses show().
    world_index_ = -1;
    state_ = STATE_CLOSE_HIDE_BOOK;
    return true;
}

}  // namespace stages::world::worldmap::map::gate
