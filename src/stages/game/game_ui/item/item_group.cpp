/*
 * Shows the player's usable items as widgets that fly out of a book picture into up to three
 * slots. refresh() rebuilds the widgets from the item data and leaves them hidden; show() then
 * makes the group visible and starts the flights. The flights are juggler tweens keyed by widget,
 * so the methods that rebuild, restart, hide or clear stop them first, while data_ still lists the
 * widgets.
 */
#include "stages/game/game_ui/item/item_group.h"

#include "common_lib/image/image_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "obj/item/item_base.h"
#include "obj/item/item_factory.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/game/istage_field.h"

namespace stages::game::game_ui::item {

namespace {
using common_lib::image::image_manager;
using logic::item::item_enum;

std::shared_ptr<rt::image> book_picture(const char* in_name) {
    auto texture = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, in_name);
    if (!texture) return nullptr;
    auto img = std::make_shared<rt::image>(texture);
    // The picture's bottom edge lies on y 0, so the group's content stands above its origin and
    // has negative y values.
    img->set_position(0, -img->height());
    img->set_touchable(false);
    return img;
}

// The slots in the order the items fly out: left, centre, right.
constexpr std::size_t FLY_ORDER[] = {1, 0, 2};
}  // namespace

item_group::item_group(stages::game::istage_field& in_owner) : owner_(in_owner) {
    img_book_ = book_picture("hud/btm/book");
    if (img_book_) add_child(img_book_);
    img_book_color_ = book_picture("hud/btm/book_color");
    if (img_book_color_) add_child(img_book_color_);
    rt::container::set_visible(false);
}

item_group::~item_group() { stop_fly(); }

bool item_group::refresh() {
    // During a trial full set the widgets already here are left as they are.
    if (logic::dress_room::full_set::full_set_manager::getInstance().is_trial_full_set()) return false;
    stop_fly();
    for (const auto& each : data_) {
        each->clear();
        remove_child(each.get());
    }
    data_.clear();
    for (auto& [index, info] : logic::item::item_info_manager::getInstance().data()) {
        // An item gets a widget if it is manual, not yet used up, and either free or in the used
        // state.
        if (item_enum::TYPE_MANUAL != info.type() || info.did_used()) continue;
        if (!info.is_free() && item_enum::IS_USED_STATE != info.use_state()) continue;
        auto widget = obj::item::item_factory::getInstance().make(owner_.brain(), index);
        if (!widget) continue;
        // The widget draws its picture once it is on the stage.
        add_child(widget);
        const rt::rect own = widget->local_bounds();
        // With the pivot in the middle, a position means the widget's centre, and turning and
        // scaling happen around it.
        widget->set_pivot_x(own.width / 2);
        widget->set_pivot_y(own.height / 2);
        widget->hide();
        data_.push_back(widget);
    }
    // Placing waits until the list is complete, because slot_of measures the first widget and so
    // needs a list that is not empty. Widgets past the last slot get no place.
    for (std::size_t i = 0; i < data_.size() && i < SLOT_COUNT; ++i) {
        const slot place = slot_of(i);
        data_[i]->set_position(place.x, place.y);
        data_[i]->set_rotation(place.rotation);
    }
    return true;
}

// The side slots stand beside the centre one, whichever item holds it.
item_group::slot item_group::slot_of(std::size_t in_slot) const {
    // Its own height: the fly-out scales and turns the widgets.
    const slot centre{SCREEN_WIDTH / 2, -data_.front()->local_bounds().height / 2 - BOTTOM_MARGIN, 0};
    // Slot 1 mirrors slot 2: the same distance from the centre, with the opposite turn.
    if (1 == in_slot) return {centre.x - OFFSET_X, centre.y + OFFSET_Y, -ROT};
    if (2 == in_slot) return {centre.x + OFFSET_X, centre.y + OFFSET_Y, ROT};
    return centre;
}

void item_group::show() {
    if (data_.empty()) {
        hide();
        return;
    }
    stop_fly();
    rt::container::set_visible(true);
    double delay = 0;
    for (const std::size_t each : FLY_ORDER) {
        // A missing slot is passed over without adding to the delay. With two items, slot 1 starts
        // at once and slot 0 one gap later.
        if (each >= data_.size()) continue;
        fly_out(each, delay);
        delay += FLY_GAP_MS / 1000;
    }
}

void item_group::fly_out(std::size_t in_slot, double in_delay_sec) {
    const auto& widget = data_[in_slot];
    const slot place = slot_of(in_slot);
    // The flight starts at the middle of the book; without a book picture it starts where the
    // widget stands.
    if (img_book_) widget->set_position(img_book_->x() + img_book_->width() / 2, img_book_->y() + img_book_->height() / 2);
    widget->set_scale(0);
    widget->set_rotation(FLY_START_ROTATION);
    widget->show();
    // The widget is the key here, and stop_fly removes tweens by the same key.
    auto tween = rt::juggler::main().tween(widget.get(), widget, FLY_SECONDS, rt::transition::sine_ease_out);
    tween->set_delay_sec(in_delay_sec);
    tween->animate(rt::props::x(widget), place.x)
        .animate(rt::props::y(widget), place.y)
        .animate(rt::props::scale_x(widget), 1)
        .animate(rt::props::scale_y(widget), 1)
        .animate(rt::props::rotation(widget), place.rotation);
}

void item_group::stop_fly() {
    for (const auto& each : data_) rt::juggler::main().remove_tweens(each.get());
}

void item_group::hide() {
    stop_ani();
    rt::container::set_visible(false);
}

bool item_group::check_hide() {
    // One visible widget keeps the group open. An empty list counts as all hidden, so the group is
    // hidden and the result is true.
    for (const auto& each : data_)
        if (each->visible()) return false;
    hide();
    return true;
}

bool item_group::start_ani() {
    for (const auto& each : data_) each->start_ani();
    return true;
}

// Stopping also ends a fly-out still running.
bool item_group::stop_ani() {
    stop_fly();
    for (const auto& each : data_) each->stop_ani();
    return true;
}

bool item_group::clear() {
    // Has to come before data_ is emptied, as stop_fly finds the tweens through that list.
    stop_fly();
    for (const auto& each : data_) each->clear();
    data_.clear();
    remove_children(true);
    img_book_.reset();
    img_book_color_.reset();
    return true;
}

}  // namespace stages::game::game_ui::item
