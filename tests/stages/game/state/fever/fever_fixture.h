#pragma once
// A survival run on the real game screen, brought into play, for the fever
// tests: the gauge shows only in survival runs, so fever happens only there.
// The run's states, fever ones included, are sampled as an ordered list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/fever/logic/fever_data.h"
#include "stages/game/fever/logic/local_data.h"
#include "stages/game/game_data.h"
#include "stages/game/state/fever/state_fever.h"
#include "stages/game/state/fever/state_fever_brake.h"
#include "stages/game/state/fever/state_fever_start.h"
#include "stages/game/state/play_fixture.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"
#include "support/app/game_screens.h"

namespace fever_test {

using play_test::play_state;
namespace fever = stages::game::state::fever;

inline std::string name_of(const play_state* in_state) {
    if (in_state == &fever::state_fever_start::getInstance()) return "fever start";
    if (in_state == &fever::state_fever::getInstance()) return "fever";
    if (in_state == &fever::state_fever_brake::getInstance()) return "fever brake";
    return play_test::name_of(in_state);
}

class fever_fixture : public play_test::play_fixture {
public:
    static constexpr std::uint32_t BASE_TYPE_SURVIVAL = 2;
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    void SetUp() override {
        play_test::play_fixture::SetUp();
        if (HasFatalFailure()) return;
        // The skeletons run on the root's frames, as the program's root runs
        // them: the fever word plays to its end.
        skeleton_frames_ = kolu_test::game_screens::gpu()->add_listener(
            rt::display_events::ENTER_FRAME, [](rt::event&) { rt::skeleton_clock::main().advance_sec(FRAME_SECONDS); });
    }
    void TearDown() override {
        skeleton_frames_.reset();
        play_test::play_fixture::TearDown();
    }

    // A survival run over one of our chapters, walked through its opening into play.
    void open_survival_in_play(std::uint32_t in_chapter) {
        // This player knows the fever already: no help popup holds the run.
        logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_FEVER, false, false);
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(BASE_TYPE_SURVIVAL, in_chapter)));
        ASSERT_TRUE(frames_until([] { return "survival wait" == name_of(current()); }, 1200));
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_START);
        for (int i = 0; i < 1200 && &stages::game::state::state_play::getInstance() != current(); ++i) phone_.frame();
        ASSERT_EQ("play", name_of(current()));
        ASSERT_TRUE(gauge().visible()) << "the survival HUD shows the gauge";
    }

    static stages::game::fever::fever_gauge& gauge() { return *screen()->fever_gauge(); }
    static stages::game::tile::util::util_physics& speed() { return screen()->tile_list()->util_physics(); }
    static const stages::game::fever::logic::fever_data& fever_row(std::uint32_t in_level) {
        return *stages::game::fever::logic::local_data::getInstance().get_data(in_level);
    }
    // Two big potions fill the gauge.
    static void fill_gauge() {
        gauge().add_gauge_using_item(41);
        gauge().add_gauge_using_item(41);
    }

    // The states met, one entry per change, until in_last is current.
    std::vector<std::string> fever_states_until(const play_state* in_last, int in_frames = 2400) {
        std::vector<std::string> seen{name_of(current())};
        for (int i = 0; i < in_frames && current() != in_last; ++i) {
            phone_.frame();
            if (seen.back() != name_of(current())) seen.push_back(name_of(current()));
        }
        return seen;
    }
    // Frames spent in the current state.
    int frames_in_current() {
        const play_state* was = current();
        int count = 0;
        while (count < 3000 && current() == was) {
            phone_.frame();
            ++count;
        }
        return count;
    }

private:
    rt::subscription skeleton_frames_;
};

}  // namespace fever_test
