/*
 * Sets the scene for a world's opening story in a single enter call. The running tutorial type
 * picks the companions' offsets, and a type without offsets, or a map without a heroine, leaves
 * the map as it was. In world 3 the heroine is moved first, because the companions and Zizi are
 * then placed from her position. The inherited execute hands the screen back on the first frame.
 */
#include "stages/world/state/tutorial/state_tuto_set_character_pos.h"

#include <optional>

#include "logic/enums.h"
#include "obj/character/runaway/zizi.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/worldmap.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::world::state::tutorial {

namespace {
// The companions' places beside the heroine at each world's opening story.
struct placement {
    double cook_dx, cook_dy, killer_dx, killer_dy;
};

// Gives offsets from the heroine in map units, with y growing downwards. World 6, for example,
// puts the cook 75 to her left and 120 above her. An empty result means the type has no scene to
// set.
std::optional<placement> placement_of(std::uint32_t in_type) {
    using E = ::tutorial::logic::tutorial_enum;
    switch (in_type) {
        case E::TYPE_WORLD2_START: return placement{-75, 160, 85, 140};
        case E::TYPE_WORLD3_START: return placement{0, 120, 10, 225};
        case E::TYPE_WORLD4_START: return placement{0, 130, 0, 250};
        case E::TYPE_WORLD5_START: return placement{0, 130, 0, 220};
        case E::TYPE_WORLD6_START: return placement{-75, -120, 85, -140};
        case E::TYPE_WORLD7_START: return placement{-155, -20, 115, -40};
        case E::TYPE_WORLD8_START: return placement{100, 100, 250, 75};
        default: return std::nullopt;
    }
}

constexpr double WORLD3_HERO_X = 295;
constexpr const char* GOLD_BOX = "worldmap/gold_box";
constexpr double ZIZI_DX = -15;
constexpr double ZIZI_DY = -213;
// Half a companion's map figure, which stands on its middle.
constexpr double COMPANION_HALF_WIDTH = 50;
}  // namespace

void state_tuto_set_character_pos::enter(stages::world::stage_world& in_owner) {
    const std::uint32_t type = ::tutorial::logic::tutorial_manager::getInstance().current_type();
    const std::optional<placement> place = placement_of(type);
    auto* map = in_owner.get_worldmap();
    auto* hero = map ? map->get_character() : nullptr;
    if (!place || !hero) return;
    const bool world3 = ::tutorial::logic::tutorial_enum::TYPE_WORLD3_START == type;
    map->set_visible_friend_list(true);
    if (world3) {
        // She arrives at world 3's gate carrying the gold box Zizi will take.
        hero->set_pos(WORLD3_HERO_X, map->world3_gate_pos_y(), true);
        hero->set_object(GOLD_BOX);
        // Turning her to the front is also what positions the held image. The turn inside set_pos
        // came before set_object, so it has to be done again here.
        hero->set_view_front();
        // A direct set_pos refreshes the map itself only when it cuts a walk short.
        map->refresh_pos();
    }
    const double x = hero->x();
    const double y = hero->y();
    if (auto* friends = map->friend_list()) {
        using ui::figure::friend_::friend_list;
        // A companion who would stand off the screen, beside a heroine near
        // its edge, stands as far on her other side.
        const auto beside = [&](double in_dx) {
            // The sum turns a place on the map into a place on the screen. If the heroine shows at
            // 100, an offset of -75 gives 25, which is under 50, so the companion stands at +75
            // instead.
            const double on_screen = map->x() + friends->x() + x + in_dx;
            const bool off = on_screen < COMPANION_HALF_WIDTH || on_screen > logic::enums::WIDTH - COMPANION_HALF_WIDTH;
            return x + (off ? -in_dx : in_dx);
        };
        friends->set_item_pos(friend_list::TYPE_COOK, beside(place->cook_dx), y + place->cook_dy);
        friends->set_item_pos(friend_list::TYPE_LOCK_KILLER, beside(place->killer_dx), y + place->killer_dy);
    }
    if (!world3) return;
    if (auto* zizi = map->init_zizi()) {
        zizi->set_position(x + ZIZI_DX, y + ZIZI_DY);
        zizi->set_view_front();
        // The heroine still holds the box here; state_tuto_zizi_runaway shows it on Zizi.
        zizi->set_visible_gold_box(false);
    }
}

}  // namespace stages::world::state::tutorial
