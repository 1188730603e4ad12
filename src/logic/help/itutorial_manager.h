#pragma once
// What the logic and the popups may ask of the tutorial engine, which sits
// above them: whether a tutorial plays, which and at what step, and the few
// moves they make in one (show a step, go on, end it, start a stage's
// story). The engine gives itself here once, when the program starts;
// until it has (tests without it), no tutorial plays and every move answers
// false, as the callers expect while none runs.
#include <cstdint>
#include <functional>

#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"

namespace logic::world::data {
class world_data;
}

namespace logic::help {

// A script asks the shown screens to switch to one of the tutorial states.
struct tutorial_state_change {
    std::uint32_t state = 0;
};

class itutorial_manager {
public:
    virtual ~itutorial_manager() = default;

    // With type 0, whether any tutorial plays; else whether that type does.
    virtual bool is_playing(std::uint32_t in_type = 0) const = 0;
    // Whether a tutorial that steers the board's moves plays.
    virtual bool is_playing_game_tuto() const = 0;
    virtual std::uint32_t current_type() const = 0;
    virtual std::uint32_t current_step() const = 0;
    virtual bool show(std::uint32_t in_step, rt::payload in_data = {}) = 0;
    virtual bool next_step(double in_delay_ms = 0, rt::payload in_data = {}) = 0;
    virtual bool end() = 0;
    // The story that opens a stage, asked as the stage starts.
    virtual bool check_start_story_when_game_ready(const world::data::world_data* in_world,
                                                   std::int32_t in_stage_index) = 0;
    // Hears the state changes the running script asks for.
    [[nodiscard]] virtual rt::subscription listen_state_change(
        std::function<void(const tutorial_state_change&)> in_fn) = 0;

    // The engine, or null while none was given. The engine belongs to the
    // player who is logged in, so it is given as the way to reach it.
    using getter_fn = std::function<itutorial_manager&()>;
    static itutorial_manager* get();
    static void set(getter_fn in_getter);
};

// Whether a tutorial plays (with type 0: any); false without an engine.
bool is_tutorial_playing(std::uint32_t in_type = 0);

}  // namespace logic::help
