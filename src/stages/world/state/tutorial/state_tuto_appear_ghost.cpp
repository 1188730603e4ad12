/*
 * Brings the ghost that belongs to the running story up to the heroine, then pops the question
 * marks. The tutorial type read on entering picks between world 2's chaser, which walks over, and
 * world 4's Zerizov, who is shown in place. Both targets start from the heroine's position, are
 * converted to the ghost's own layer in y, and have their x corrected by x_inside against the side
 * controls.
 */
#include "stages/world/state/tutorial/state_tuto_appear_ghost.h"

#include "logic/world/data/world_data.h"
#include "logic/world/world_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/world/stage_world.h"
#include "stages/world/state/tutorial/clear_of_hud.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/map/deco/chaser.h"
#include "stages/world/worldmap/map/deco/deco.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/map/world4.h"
#include "stages/world/worldmap/worldmap.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::world::state::tutorial {

namespace {
constexpr double CHASER_MOVE_SEC = 2;
constexpr double CHASER_DX = 50;
constexpr double CHASER_DY = -150;
// Zerizov's middle, from the heroine's feet.
constexpr double ZERIZOV_DX = 50;
constexpr double ZERIZOV_DY = -250;

// World 2's chaser stops wandering and comes up beside the heroine, clear
// of the side icons.
void bring_chaser(stages::world::stage_world& in_owner, worldmap::worldmap& in_map, const worldmap::character& in_hero) {
    const auto* world = logic::world::world_manager::getInstance().current_world();
    worldmap::map::map_abstract* map = world ? in_map.get_map_using_world_index(world->index()) : nullptr;
    worldmap::map::deco::chaser* chaser = map ? map->chaser() : nullptr;
    if (!chaser) return;
    // Ends the wandering before the tween starts, so that the two do not both set the chaser's
    // position.
    chaser->stop_move();
    // The chaser's y counts from its layer, the heroine's from the map. With her at 1000 and the
    // layer at 600, the target is 1000 - 600 - 150 = 250.
    const double layer_y = chaser->parent() ? chaser->parent()->y() : 0;
    std::shared_ptr<worldmap::map::deco::chaser> me = chaser->self<worldmap::map::deco::chaser>();
    auto walk = rt::juggler::main().tween(chaser, me, CHASER_MOVE_SEC, rt::transition::sine_ease_out);
    // The figure is what must stay clear, but the chaser is what moves, so one is measured and the
    // other placed. Without a figure there is nothing to measure and the plain offset is used.
    const double x = chaser->figure() ? x_inside(*chaser->figure(), *chaser, in_hero.x() + CHASER_DX,
                                                 clear_of_side_hud(in_owner), in_owner)
                                      : in_hero.x() + CHASER_DX;
    walk->animate(rt::props::x(me), x)
        .animate(rt::props::y(me), in_hero.y() - layer_y + CHASER_DY);
}

// World 4's Zerizov shows himself above her, clear of the side icons.
void bring_zerizov(stages::world::stage_world& in_owner, const worldmap::character& in_hero) {
    worldmap::map::world4* map = world4_map(in_owner);
    if (!map) return;
    // start_pos_y takes the map's offset out of her y: 2000 with a start of 1500 gives 2000 - 1500
    // - 250 = 250.
    map->show_zerizov(in_hero.x() + ZERIZOV_DX, in_hero.y() - map->start_pos_y() + ZERIZOV_DY);
    const auto& picture = map->zerizov();
    // Done after showing, since the correction measures the picture where it now stands. It is
    // both body and mover here, so it shifts only if it sticks out of the free span.
    if (picture) picture->set_x(x_inside(*picture, *picture, picture->x(), clear_of_side_hud(in_owner), in_owner));
}
}  // namespace

void state_tuto_appear_ghost::enter(stages::world::stage_world& in_owner) {
    using E = ::tutorial::logic::tutorial_enum;
    auto* map = in_owner.get_worldmap();
    auto* hero = map ? map->get_character() : nullptr;
    if (hero) {
        const std::uint32_t type = ::tutorial::logic::tutorial_manager::getInstance().current_type();
        // Under any other story no ghost comes and only the question marks follow.
        if (E::TYPE_WORLD2_START == type) bring_chaser(in_owner, *map, *hero);
        if (E::TYPE_WORLD4_START == type) bring_zerizov(in_owner, *hero);
    }
    // Outside the hero test, as all_question copes with a missing map or heroine itself. It does
    // not wait for the chaser's two-second walk.
    all_question(in_owner);
}

}  // namespace stages::world::state::tutorial
