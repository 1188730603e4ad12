#pragma once
// What the cut-scenes of worlds 5 to 8 share: the sine-eased moves and
// fades of their figures and props, the end scenes they play in, and Lily.
#include <memory>

#include "runtime/anim/transitions.h"

namespace rt {
class display_object;
}
namespace ui::figure::friend_ {
class lily;
}
namespace stages::game {
class stage_field;
}
namespace stages::game::game_end::scene {
class jack_home;
class nightmare_entrance;
class normal;
}  // namespace stages::game::game_end::scene

namespace stages::game::state::tutorial {

inline constexpr double CUT_MOVE_SEC = 1.5;
inline constexpr double CUT_FADE_SEC = 1;

// Moves the figure to (x, y) over the seconds; nothing for none.
void move_to(rt::display_object* in_node, double in_x, double in_y, double in_seconds = CUT_MOVE_SEC,
             rt::transition in_ease = rt::transition::sine_ease_out);
// Shows the figure at alpha 0 and fades it in over the seconds.
void fade_in(rt::display_object* in_node, double in_seconds = CUT_FADE_SEC,
             rt::transition in_ease = rt::transition::sine_ease_out);
// Fades the figure to alpha 0 over the seconds; it stays visible.
void fade_out(rt::display_object* in_node, double in_seconds = CUT_FADE_SEC,
              rt::transition in_ease = rt::transition::sine_ease_out);

stages::game::game_end::scene::jack_home* jack_home_of(stages::game::stage_field& in_owner);
stages::game::game_end::scene::nightmare_entrance* nightmare_entrance_of(stages::game::stage_field& in_owner);
// Lily, made on first use; null without the companions.
std::shared_ptr<ui::figure::friend_::lily> lily_of(stages::game::stage_field& in_owner);

}  // namespace stages::game::state::tutorial
