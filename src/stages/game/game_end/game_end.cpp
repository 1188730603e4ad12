/*
 * Switches between the end scenes and moves them as one container. The usual scene is made once
 * the holder reaches the stage, the story scenes on demand, and all share the holder's position
 * and stop flag. Each show call goes through reset(), which hides every scene and rewinds the
 * scroll, before it reveals its own; update() then advances the holder step by step.
 */
#include "stages/game/game_end/game_end.h"

#include "stages/game/game_end/scene/jack_home.h"
#include "stages/game/game_end/scene/nightmare_entrance.h"
#include "stages/game/game_end/scene/normal.h"
#include "stages/game/game_end/scroll_step.h"

namespace stages::game::game_end {

game_end::game_end() {
    set_touchable(false);
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        // Makes this a one-time setup: adding the holder to the stage again creates no second
        // usual scene.
        added_listener_.reset();
        normal_ = std::make_shared<scene::normal>();
        add_child(normal_);
        reset();
    });
}

game_end::~game_end() { clear(); }

void game_end::reset() {
    if (normal_) normal_->hide();
    if (jack_home_) jack_home_->hide();
    if (nightmare_entrance_) nightmare_entrance_->hide();
    set_y(START_POS_Y);
    is_out_of_region_ = false;
}

void game_end::show(std::uint32_t in_world_level) {
    reset();
    if (normal_) {
        normal_->show();
        normal_->set_world(in_world_level);
        normal_->set_visible_light(true);
    }
    set_visible(true);
}

bool game_end::show_jack_home() {
    if (!jack_home_) {
        jack_home_ = std::make_shared<scene::jack_home>();
        add_child(jack_home_);
    }
    // Must come before the scene's show(), since reset() hides this scene along with the others.
    reset();
    jack_home_->show();
    set_visible(true);
    return true;
}

bool game_end::show_nightmare_entrance() {
    if (!nightmare_entrance_) {
        nightmare_entrance_ = std::make_shared<scene::nightmare_entrance>();
        add_child(nightmare_entrance_);
    }
    reset();
    nightmare_entrance_->show();
    set_visible(true);
    return true;
}

void game_end::hide() {
    reset();
    set_visible(false);
}

bool game_end::update(double in_move_elapsed) { return scroll_step(*this, is_out_of_region_, in_move_elapsed); }

bool game_end::set_visible_light(bool in_is_visible) {
    return normal_ && normal_->set_visible_light(in_is_visible);
}

bool game_end::clear() {
    // Dropped first, so that a cleared holder put on the stage later does not build a scene again.
    added_listener_.reset();
    // The casts give the three pointer types one common base for the list.
    for (const std::shared_ptr<scene::game_end_scene>& each :
         {std::static_pointer_cast<scene::game_end_scene>(normal_),
          std::static_pointer_cast<scene::game_end_scene>(jack_home_),
          std::static_pointer_cast<scene::game_end_scene>(nightmare_entrance_)})
        if (each) {
            each->clear();
            each->remove_from_parent();
        }
    normal_.reset();
    jack_home_.reset();
    nightmare_entrance_.reset();
    is_out_of_region_ = false;
    return true;
}

}  // namespace stages::game::game_end
