#pragma once
// A story's real script that tells the test each step it has shown, once
// the step is on screen (a delayed step counts in the engine before it
// shows), and the log a road test keeps of a story: the steps shown and
// the state numbers raised, each with the step that raised it.
// Header-only: the programs that use it link the game.
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "logic/help/itutorial_manager.h"
#include "logic/world/data/world_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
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

struct story_log {
    std::vector<std::uint32_t> shown;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> states;
    // Looks at each step once it shows; none by default.
    std::function<void(std::uint32_t)> at_step;
    rt::subscription heard;

    story_log() {
        heard = tutorial::logic::tutorial_manager::getInstance().listen_state_change(
            [this](const logic::help::tutorial_state_change& in_change) {
                states.emplace_back(tutorial::logic::tutorial_manager::getInstance().current_step(), in_change.state);
            });
    }
    story_log(const story_log&) = delete;
    story_log& operator=(const story_log&) = delete;

    // The type's script, telling this log each step shown.
    template <class Script>
    void record(std::uint32_t in_type) {
        tutorial::logic::tutorial_manager::add_script(in_type, [this](tutorial::ui::tutorial& in_tutorial) {
            return std::make_unique<recorded_story<Script>>(in_tutorial, [this](std::uint32_t in_step) {
                shown.push_back(in_step);
                if (at_step) at_step(in_step);
            });
        });
    }
    void clear() {
        shown.clear();
        states.clear();
    }
};

// Steps 0 .. in_end - 1.
inline std::vector<std::uint32_t> steps_to(std::uint32_t in_end) {
    std::vector<std::uint32_t> all(in_end);
    std::iota(all.begin(), all.end(), 0u);
    return all;
}

inline const logic::world::data::world_data& world_of_level(std::int32_t in_level) {
    const std::int32_t index = logic::world::info::world_info_manager::getInstance().get_index(in_level);
    return *logic::world::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(index));
}

}  // namespace kolu_test
