#pragma once
// The end of a run on the real game screen: the play fixture with the end
// states named, a run brought into play, and ends forced the way the play
// code forces them (set_game_end with a dead reason).
#include <gtest/gtest.h>

#include <string>

#include "stages/game/state/game_end/state_end.h"
#include "stages/game/state/game_end/state_end_chaser_appear.h"
#include "stages/game/state/game_end/state_move_carpet.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/game/state/game_end/state_stop_hero.h"
#include "stages/game/state/game_end/state_take_bonus.h"
#include "stages/game/state/play_fixture.h"

namespace end_test {

namespace end_state = stages::game::state::game_end;

inline std::string name_of(const play_test::play_state* in_state) {
    const std::pair<const play_test::play_state*, const char*> names[] = {
        {&end_state::state_end_chaser_appear::getInstance(), "end chaser appear"},
        {&end_state::state_end::getInstance(), "end"},
        {&end_state::state_move_carpet::getInstance(), "carpet"},
        {&end_state::state_stop_hero::getInstance(), "stop hero"},
        {&end_state::state_take_bonus::getInstance(), "take bonus"},
        {&end_state::state_result::getInstance(), "result"},
    };
    for (const auto& [state, name] : names)
        if (state == in_state) return name;
    return play_test::name_of(in_state);
}

class end_fixture : public play_test::play_fixture {
public:
    using play_fixture::play_fixture;

    // A stage of the test's own over the open road, in play.
    void open_in_play(std::uint32_t in_base_type = 0) {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(in_base_type, OPEN_ROAD)));
        states_until(&stages::game::state::state_play::getInstance());
        ASSERT_EQ("play", now());
    }
    static std::string now() { return name_of(current()); }
};

}  // namespace end_test
