#pragma once
// A story's real script that tells the test each step it has shown, once
// the step is on screen (a delayed step counts in the engine before it
// shows). Header-only: the programs that use it link the game.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/events/payload.h"
#include "tutorial/logic/tutorial_manager.h"

namespace kolu_test {

template <class Script>
struct recorded_story : Script {
    using shown_fn = std::function<void(std::uint32_t)>;
    recorded_story(tutorial::ui::tutorial& in_tutorial, shown_fn in_shown) : Script(in_tutorial), shown(std::move(in_shown)) {}
    bool set_step(std::uint32_t in_step, const rt::payload& in_data) override {
        // The last step ends the story and this script with it.
        const shown_fn told = shown;
        const bool known = Script::set_step(in_step, in_data);
        told(in_step);
        return known;
    }
    shown_fn shown;
};

// The type's script, telling each step shown.
template <class Script>
void record_story(std::uint32_t in_type, std::function<void(std::uint32_t)> in_shown) {
    tutorial::logic::tutorial_manager::add_script(in_type, [in_shown](tutorial::ui::tutorial& in_tutorial) {
        return std::make_unique<recorded_story<Script>>(in_tutorial, in_shown);
    });
}

}  // namespace kolu_test
