/*
 * Ties the runaway's state changes to the views of its figure, which is built once the rabbit is
 * put on the stage. Until then the hurt state still changes but no view follows, and set_caught
 * and set_escape answer false.
 */
#include "obj/character/runaway/runaway_rabbit.h"

#include "logic/enums.h"
#include "obj/character/runaway/zizi.h"
#include "runtime/display/display_object.h"

namespace obj::character::runaway {

runaway_rabbit::runaway_rabbit() : runaway(0, logic::enums::hero_start_pos_y() - BOTTOM_OFFSET) {
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        init();
    });
}

runaway_rabbit::~runaway_rabbit() { clear(); }

void runaway_rabbit::init() {
    zizi_ = std::make_shared<zizi>();
    // Subscribed before add_child, because the figure may report its load while it is being added.
    loaded_ = zizi_->add_listener(zizi::EVENT_COMPLETE_LOAD, [this](rt::event&) {
        zizi_->set_visible_gold_box(false);
        zizi_->set_view_back();
    });
    add_child(zizi_);
    // This y is less than the upper limit of 0, so an update from here would set it to 0 and send
    // the escape event; the rabbit must be placed first.
    set_position(START_X, HIDDEN_Y);
}

bool runaway_rabbit::reset(double in_hurt_duration) {
    runaway::reset(in_hurt_duration);
    if (zizi_) zizi_->set_view_back();
    return true;
}

bool runaway_rabbit::set_hurt() {
    runaway::set_hurt();
    if (zizi_) zizi_->set_view_back_slow();
    return true;
}

bool runaway_rabbit::set_caught() {
    if (!zizi_) return false;
    zizi_->set_visible_gold_box(false);
    return zizi_->set_view_catch();
}

bool runaway_rabbit::set_escape() {
    if (!zizi_) return false;
    zizi_->set_visible_gold_box(false);
    return zizi_->set_view_back();
}

bool runaway_rabbit::clear() {
    added_.reset();
    loaded_.reset();
    if (zizi_) {
        zizi_->clear();
        rt::container::remove_child(zizi_.get());
    }
    zizi_.reset();
    return true;
}

}  // namespace obj::character::runaway
