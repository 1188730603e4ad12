#pragma once
// A player going through a running story on a headless phone: a tap on
// each step that waits for one, once its mask listens; the steps as the
// engine counts them (a step that goes on after a wait counts as the next
// one at once).
#include <cstdint>
#include <functional>
#include <vector>

#include "support/app/game_screens.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/table_script.h"
#include "tutorial/ui/tutorial.h"

namespace tutorial_test {

// How the shown step of the running script goes on, by its row.
inline tutorial::logic::type::advance_kind advance_of_step() {
    auto& lessons = tutorial::logic::tutorial_manager::getInstance();
    const auto* script = lessons.tutorial()
                             ? dynamic_cast<const tutorial::logic::type::table_script*>(lessons.tutorial()->script())
                             : nullptr;
    const auto* row = script ? script->row(lessons.current_step()) : nullptr;
    return row ? row->by.kind : tutorial::logic::type::advance_kind::screen;
}

inline void tap(kolu_test::game_screens& in_phone, double in_x, double in_y) {
    const double ratio = in_phone.app().ratio();
    in_phone.app().app().pointer_down(in_x * ratio, in_y * ratio);
    in_phone.app().app().pointer_up(in_x * ratio, in_y * ratio);
}

// Frames until the story ends (false when it has not after in_max_frames),
// tapping as a player does, a few frames into each step so the tap lands
// on what shows. Each new step is kept in out_steps and shown to in_on_step
// first.
inline bool play_story(kolu_test::game_screens& in_phone, std::vector<std::uint32_t>& out_steps,
                       const std::function<void(std::uint32_t)>& in_on_step, int in_max_frames = 60 * 180) {
    auto& lessons = tutorial::logic::tutorial_manager::getInstance();
    for (int i = 0; i < in_max_frames; ++i) {
        if (!lessons.is_playing()) return true;
        const std::uint32_t step = lessons.current_step();
        if (out_steps.empty() || out_steps.back() != step) {
            out_steps.push_back(step);
            if (in_on_step) in_on_step(step);
            if (!lessons.is_playing()) return true;
        }
        if (0 == i % 10 && tutorial::logic::type::advance_kind::touch == advance_of_step() &&
            lessons.tutorial()->listens_to_mask())
            tap(in_phone, 384, 600);
        in_phone.frame();
    }
    return !lessons.is_playing();
}

}  // namespace tutorial_test
