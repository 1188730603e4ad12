#pragma once
// The game screen under a story that shows nothing: the tutorial art is
// unpacked so a story keeps running, and a test raises the story's state
// numbers itself and watches the story's step move on.
#include <gtest/gtest.h>

#include <cstdint>

#include "../play_fixture.h"
#include "stages/game/state/tutorial/state_tuto_pause.h"
#include "support/silent_story.h"
#include "support/tutorial_art.h"
#include "tutorial/logic/tutorial_manager.h"

namespace play_test {

class story_fixture : public play_fixture {
public:
    void SetUp() override {
        play_fixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ("", kolu_test::unpack_tutorial_art(dirs_.cache()));
    }
    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    static void raise(std::uint32_t in_state) { lessons().dispatch_state_change_event(in_state); }
    static const play_state* paused() { return &stages::game::state::tutorial::state_tuto_pause::getInstance(); }
    // Frames until the story's step moves on (a delayed step counts when
    // it is taken, before it shows); how many it took.
    int frames_until_step_moves(int in_max = 900) {
        const std::uint32_t step = lessons().current_step();
        int count = 0;
        while (count < in_max && lessons().current_step() == step) {
            phone_.frame();
            ++count;
        }
        return count;
    }
};

}  // namespace play_test
