/*
 * Ties the gate's visibility to its state, so opening hides the whole container and closing brings
 * it back.
 */
#include "stages/world/worldmap/map/gate/rabbit.h"

#include "stages/world/worldmap/map/deco/deco.h"

namespace stages::world::worldmap::map::gate {

rabbit::rabbit(std::int32_t in_world_index) : gate(in_world_index) {}

rabbit::~rabbit() = default;

void rabbit::init() {
    deco_rabbit_ = std::make_shared<deco::deco>(FILE, ARMATURE, false);
    add_child(deco_rabbit_);
    deco_rabbit_->init();
    init_book(10, -135);
}

bool rabbit::open() {
    gate::open();
    hide_book();
    hide();
    return true;
}

bool rabbit::close(bool in_show_book) {
    // Must come before show(), which returns early while the state is still open; the other way
    // round, a reopened and closed gate would stay unseen.
    gate::close(in_show_book);
    show();
    if (in_show_book) show_book();
    else hide_book();
    return true;
}

void rabbit::show() {
    // A caller showing all its gates can't bring back an opened one.
    if (STATE_OPEN == state()) return;
    if (deco_rabbit_) deco_rabbit_->show();
    gate::show();
}

void rabbit::hide() {
    if (deco_rabbit_) deco_rabbit_->hide();
    gate::hide();
}

bool rabbit::clear() {
    if (deco_rabbit_) {
        deco_rabbit_->clear();
        deco_rabbit_->remove_from_parent();
        deco_rabbit_.reset();
    }
    return gate::clear();
}

}  // namespace stages::world::worldmap::map::gate
