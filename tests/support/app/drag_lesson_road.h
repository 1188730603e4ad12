#pragma once
// The road into world 2's first stage, whose every start opens with the
// drag lesson: a record of world 1 cleared with every star (as the road
// through world 1 leaves it), and the lesson played as a player plays it:
// read the guide, watch the finger show the drag, press the next button
// whenever it stands, until the lesson hands the run back. Header-only:
// the tests that use it link the game.
#include <cstdint>
#include <functional>
#include <vector>

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/world/info/world_info_data.h"
#include "logic/world/info/world_info_manager.h"
#include "runtime/io/local_store.h"
#include "support/app/whole_program.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/tools/next_btn.h"
#include "tutorial/ui/tutorial.h"
#include "ui/util/gpu/button.h"

namespace kolu_test {

// World 1 cleared with every star and world 2 opened, in the running
// program's stores (they are read back after a restart).
inline void seed_world_1_cleared() {
    rt::local_store::group seed;
    auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
    for (std::uint32_t level = 1; level <= 20; ++level) stages.get_data_using_level(level, 0)->set_info(10000, 3);
    stages.set_last_level(20);
    logic::stage_data::save_data::getInstance().save();
    auto& worlds = logic::world::info::world_info_manager::getInstance();
    worlds.get_data(0)->set_star(60);
    worlds.set_unlock(worlds.get_level(1), true, true);
    logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_TUTORIAL_COMPLETE, true, false);
    seed.commit();
}

class drag_lesson_player {
public:
    static constexpr std::int32_t FIRST_STAGE_OF_WORLD_2 = 201;

    explicit drag_lesson_player(whole_program& in_program) : program_(in_program) {}

    // Called at each step as it shows, before the player acts on it.
    void on_step(std::function<void(std::uint32_t)> in_fn) { on_step_ = std::move(in_fn); }

    // From the stage's start (the lesson running) until it has handed the
    // run back; false when it does not end in time. Steps it waits on by
    // itself are watched; the next button is pressed a moment after it
    // shows, as a reader would.
    bool play_through() {
        using tutorial::logic::tutorial_enum;
        auto& lessons = tutorial::logic::tutorial_manager::getInstance();
        if (!lessons.is_playing(tutorial_enum::TYPE_DRAG_MODE)) return false;
        long button_seen = -1;
        return program_.run_until(
            [&] {
                if (!lessons.is_playing(tutorial_enum::TYPE_DRAG_MODE)) return true;
                auto* overlay = lessons.tutorial();
                if (!overlay || !overlay->is_loaded()) return false;
                const std::uint32_t step = lessons.current_step();
                if (steps_.empty() || steps_.back() != step) {
                    steps_.push_back(step);
                    button_seen = -1;
                    if (on_step_) on_step_(step);
                    if (!lessons.is_playing(tutorial_enum::TYPE_DRAG_MODE)) return true;
                }
                const auto& next = overlay->btn_next();
                if (!next || !next->visible()) return false;
                if (button_seen < 0) button_seen = program_.app().frame_count();
                if (program_.app().frame_count() - button_seen >= READ_FRAMES) program_.tap(*next->button());
                return false;
            },
            60 * 60);
    }

    // The steps shown, in order.
    const std::vector<std::uint32_t>& steps() const { return steps_; }

private:
    // A reader's pause before the next button.
    static constexpr long READ_FRAMES = 40;

    whole_program& program_;
    std::function<void(std::uint32_t)> on_step_;
    std::vector<std::uint32_t> steps_;
};

}  // namespace kolu_test
