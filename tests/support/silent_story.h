#pragma once
// A story of any type that shows nothing, so a test can drive the states
// the story would raise while the tutorial engine counts its steps.
// Header-only: the programs that use it link the game.
#include <cstdint>
#include <memory>

#include "common_lib/layer/gpu/layer_manager.h"
#include "runtime/events/payload.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/type_abstract.h"

namespace kolu_test {

struct silent_story : tutorial::logic::type::type_abstract {
    static constexpr std::uint32_t STEPS = 100;
    silent_story(std::uint32_t in_type, tutorial::ui::tutorial& in_tutorial) : type_abstract(in_type, in_tutorial, STEPS) {}
    bool set_step(std::uint32_t, const rt::payload&) override { return true; }
};

// Gives the type the silent story and starts it; false when it does not start.
inline bool start_silent_story(std::uint32_t in_type) {
    // The overlay and its mask lie on the tutorial layers.
    common_lib::layer::gpu::layer_manager::getInstance()->init_layer();
    tutorial::logic::tutorial_manager::add_script(in_type, [in_type](tutorial::ui::tutorial& in_tutorial) {
        return std::make_unique<silent_story>(in_type, in_tutorial);
    });
    return tutorial::logic::tutorial_manager::getInstance().start(in_type);
}

}  // namespace kolu_test
