/*
 * Shows the heroine on the world map as a front and a back figure, one visible at a time, with an
 * optional held object that follows the view. set_pos either places her at once or walks her with
 * a tween, stopping the map's scroll for the walk and keeping the view on her. Both ways end
 * facing front, and end_walk gives the scroll back.
 */
#include "stages/world/worldmap/character.h"

#include "common_lib/image/image_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/world/world_start_story.h"
#include "stages/world/worldmap/worldmap.h"
#include "ui/figure/overview_character_abstract_gpu.h"

namespace stages::world::worldmap {

namespace {
constexpr double BACK_X = 30;
constexpr double BACK_Y = 35;
// Where the held object sits against each view's origin.
constexpr double OBJECT_BACK_DX = 10;
constexpr double OBJECT_BACK_DY = -70;
constexpr double OBJECT_FRONT_DX = 40;
constexpr double OBJECT_FRONT_DY = 70;
}  // namespace

character::character(worldmap* in_owner) : owner_(in_owner) { set_touchable(false); }

character::~character() = default;

void character::init_character() {
    // Undoes this container's own scale for the figures: a scale of 0.5 gives 2. Zero gives 1, as
    // there is nothing to divide by.
    const double scale = 0 == scale_x() ? 1 : 1 / scale_x();
    auto self_container = self<rt::container>();
    if (!overview_character_back_) {
        overview_character_back_ =
            std::make_shared<ui::figure::overview_character_gpu>(self_container, BACK_X, BACK_Y, scale);
        // She is first seen from the front.
        back_loaded_ = overview_character_back_->add_listener(
            ui::figure::overview_character_abstract_gpu::EVENT_LOADED, [this](rt::event&) {
                // Loading may finish after she has turned, so the view is checked when the event
                // comes and not when the listener is added.
                if (overview_character_back_ && is_front_view_) overview_character_back_->hide();
            });
        overview_character_back_->init_armature_set();
    }
    if (!overview_character_front_) {
        overview_character_front_ = std::make_shared<ui::figure::overview_character_front_gpu>(self_container, 0, 0, scale);
        overview_character_front_->init_armature_set();
    }
}

void character::clear_character() {
    // The listener captures this, so it goes before the figure it listens to.
    back_loaded_.reset();
    if (overview_character_back_) overview_character_back_->clear();
    if (overview_character_front_) overview_character_front_->clear();
    overview_character_back_.reset();
    overview_character_front_.reset();
}

bool character::set_pos(double in_x, double in_y, bool in_direct, bool in_just_unlocked) {
    is_just_unlock_world_ = in_just_unlocked;
    const bool was_walking = is_moving_;
    // An earlier walk must leave the juggler first, or it would go on pulling her towards its old
    // goal.
    if (walk_) rt::juggler::main().remove(walk_.get());
    walk_.reset();
    if (in_direct) {
        set_position(in_x, in_y);
        set_view_front();
        // A placement that cuts a walk short ends it, so the scroll is not
        // left frozen.
        if (was_walking) end_walk();
        return true;
    }
    // Off to a world just unlocked: its opening story begins with the walk.
    if (in_just_unlocked) ask_world_start_story();
    is_moving_ = true;
    if (owner_) owner_->stop_scroll();
    // Smaller y is further up the map, so walking from 300 to 200 shows her back; a level walk
    // shows her front.
    if (in_y < y()) set_view_back();
    else set_view_front();
    auto me = self<character>();
    walk_ = std::make_shared<rt::tween>(me, WALK_SEC, rt::transition::quad_ease_out);
    walk_->animate(rt::props::x(me), in_x).animate(rt::props::y(me), in_y);
    walk_->on_update([this] {
        // A scroll already under way is left to finish rather than fought over each frame.
        if (owner_ && !owner_->is_moving_scroll()) owner_->refresh_pos();
    });
    walk_->on_complete([this] { end_walk(); });
    rt::juggler::main().add(walk_);
    return true;
}

// Reached from the walk's completion and from a direct placement that interrupts it; in the second
// case walk_ is already empty and only the flag, view and scroll remain to be restored.
void character::end_walk() {
    is_moving_ = false;
    if (walk_) rt::juggler::main().remove(walk_.get());
    set_view_front();
    if (!owner_) return;
    owner_->start_scroll();
    owner_->refresh_pos();
}

bool character::set_view_back() {
    is_front_view_ = false;
    if (overview_character_front_) overview_character_front_->hide();
    if (overview_character_back_) overview_character_back_->show();
    if (img_object_) {
        // Without a back figure the origin falls back to 0, 10, which puts the object at 10, -60.
        const double bx = overview_character_back_ ? overview_character_back_->x() : BACK_X - 30;
        const double by = overview_character_back_ ? overview_character_back_->y() : BACK_Y - 25;
        img_object_->set_position(bx + OBJECT_BACK_DX, by + OBJECT_BACK_DY);
        // Seen from behind, she hides what she holds in front of her, so the object is drawn below
        // the figures.
        move_to_bottom(img_object_.get());
    }
    return true;
}

bool character::set_view_front() {
    is_front_view_ = true;
    if (overview_character_front_) overview_character_front_->show();
    if (overview_character_back_) overview_character_back_->hide();
    if (img_object_) {
        // The fallback origin of -30, -25 puts the object at 10, 45.
        const double fx = overview_character_front_ ? overview_character_front_->x() : -30;
        const double fy = overview_character_front_ ? overview_character_front_->y() : -25;
        img_object_->set_position(fx + OBJECT_FRONT_DX, fy + OBJECT_FRONT_DY);
        move_to_top(img_object_.get());
    }
    return true;
}

// An unknown texture returns false and leaves a held object as it was. A new image gets its place
// only from the next set_view_back or set_view_front, so call one of them afterwards.
bool character::set_object(const std::string& in_texture) {
    auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, in_texture);
    if (!texture) return false;
    if (img_object_) {
        img_object_->set_texture(texture);
        return true;
    }
    img_object_ = std::make_shared<rt::image>(texture);
    add_child(img_object_);
    return true;
}

bool character::clear_object() {
    if (!img_object_) return false;
    img_object_->remove_from_parent();
    img_object_.reset();
    return true;
}

// Takes the walk off the juggler before the figures go, since its callbacks use this object, and
// drops the map pointer last. No end_walk runs here, so the map's scroll is not restarted.
bool character::clear() {
    if (walk_) rt::juggler::main().remove(walk_.get());
    walk_.reset();
    clear_character();
    clear_object();
    is_moving_ = false;
    is_just_unlock_world_ = false;
    owner_ = nullptr;
    return true;
}

}  // namespace stages::world::worldmap
