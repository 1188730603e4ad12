/*
 * Gives the cut-scene states short helpers for moving and fading display objects, and for finding
 * the scenes and the companion they use. The first group puts a tween on the main juggler and
 * returns at once, so a caller that must wait for the end has to time it itself. The lookups go
 * step by step from the stage and give null when a link is absent, which callers must check.
 */
#include "stages/game/state/tutorial/cut_scene_moves.h"

#include "ui/figure/friend/friend_list.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/display_object.h"
#include "runtime/display/tween_props.h"
#include "stages/game/game_end/game_end.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/stage_field.h"
#include "ui/figure/friend/lily.h"

namespace stages::game::state::tutorial {

// Both coordinates belong to one tween, so they share the same time and easing.
void move_to(rt::display_object* in_node, double in_x, double in_y, double in_seconds, rt::transition in_ease) {
    if (!in_node) return;
    auto me = in_node->self<rt::display_object>();
    rt::juggler::main()
        .tween(in_node, me, in_seconds, in_ease)
        ->animate(rt::props::x(me), in_x)
        .animate(rt::props::y(me), in_y);
}

void fade_in(rt::display_object* in_node, double in_seconds, rt::transition in_ease) {
    if (!in_node) return;
    auto me = in_node->self<rt::display_object>();
    in_node->set_visible(true);
    // The fade starts from nothing whatever the alpha was before, so a figure already in view
    // vanishes first.
    in_node->set_alpha(0);
    rt::juggler::main().tween(in_node, me, in_seconds, in_ease)->animate(rt::props::alpha(me), 1);
}

// Starts from the present alpha, unlike fade_in, so a half-faded figure does not jump.
void fade_out(rt::display_object* in_node, double in_seconds, rt::transition in_ease) {
    if (!in_node) return;
    auto me = in_node->self<rt::display_object>();
    rt::juggler::main().tween(in_node, me, in_seconds, in_ease)->animate(rt::props::alpha(me), 0);
}

namespace {
stages::game::game_end::game_end* end_scenes_of(stages::game::stage_field& in_owner) {
    auto* scenery = in_owner.bg_scene();
    return scenery ? scenery->game_end() : nullptr;
}
}  // namespace

stages::game::game_end::scene::jack_home* jack_home_of(stages::game::stage_field& in_owner) {
    auto* scenes = end_scenes_of(in_owner);
    // A bare pointer that keeps nothing alive: use it at once and do not store it.
    return scenes ? scenes->jack_home().get() : nullptr;
}

stages::game::game_end::scene::nightmare_entrance* nightmare_entrance_of(stages::game::stage_field& in_owner) {
    auto* scenes = end_scenes_of(in_owner);
    return scenes ? scenes->nightmare_entrance().get() : nullptr;
}

std::shared_ptr<ui::figure::friend_::lily> lily_of(stages::game::stage_field& in_owner) {
    auto* friends = in_owner.friend_list();
    // Handed out as a shared pointer, so the caller shares in keeping her alive.
    return friends ? friends->lily() : nullptr;
}

}  // namespace stages::game::state::tutorial
