#pragma once
// What the walks at the end of a run share: the usual end scene they walk
// through, the heroine's step up the road with her pets, the bump's
// vibration and burst, the question marks over the figures and the speed
// law of a bounce that comes to rest.
#include "stages/game/game_end/scene/normal.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::game_end {

struct end_walk {
    // The pop picture over a figure, this far right of and above its position.
    static constexpr const char* QUESTION_MARK = "game/ui/monster_warning/question";
    static constexpr double QUESTION_OFFSET_X = 60;
    static constexpr double QUESTION_OFFSET_Y = -65;
    // Her box against what stands on the road starts this far below her y.
    static constexpr double HERO_BOX_TOP = 50;
    // The heroine stops walking up once she is this far above the screen.
    static constexpr double OUT_OF_SCREEN_Y = -300;
    static constexpr int BUMP_VIBRATE_MS = 300;

    // The usual end scene; none before the scenery is built.
    static stages::game::game_end::scene::normal* normal_of(stage_field& in_stage);
    // She goes up by the distance (down for a negative one), her pets along.
    static void move_hero(stage_field& in_stage, double in_distance);
    // The device shakes and the box tile's burst plays where she stands.
    static void bump(stage_field& in_stage);
    // A question mark pops over that place after the delay.
    static void show_question(stage_field& in_stage, double in_x, double in_y, double in_delay_sec);
    // Over that companion (0 left, 1 right); nothing for a missing one.
    static void show_friend_question(stage_field& in_stage, std::size_t in_index, double in_delay_sec);
    // A bounce back has come to rest once its braking has brought the speed
    // up to 0: speed and braking then stop. False while not braking.
    static bool check_velocity_max(double& io_speed, double& io_accel);
};

}  // namespace stages::game::state::game_end
