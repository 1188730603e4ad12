#pragma once
// The base of every tutorial script: its type, its step count, the overlay
// that runs it and the record it was started with, and the few pieces
// every script puts on screen at fixed places. A script says what each
// numbered step shows and does; steps 0 .. step_end - 1 exist, and the
// manager ends the tutorial when a step past them is asked for.
#include <cstdint>
#include <string>

#include "runtime/events/payload.h"

namespace tutorial::ui {
class tutorial;
}

namespace tutorial::logic::type {

class type_abstract {
public:
    type_abstract(std::uint32_t in_type, ui::tutorial& in_tutorial, std::uint32_t in_step_end)
        : tutorial_(&in_tutorial), type_(in_type), step_end_(in_step_end) {}
    virtual ~type_abstract() = default;
    type_abstract(const type_abstract&) = delete;
    type_abstract& operator=(const type_abstract&) = delete;

    // Shows one step with what its caller passed (a board guide, a row, a
    // control's rectangle, or nothing). False for a step the script does
    // not know: nothing is shown and nothing advances.
    virtual bool set_step(std::uint32_t in_step, const rt::payload& in_data) = 0;
    bool is_playing(std::uint32_t in_step) const { return in_step < step_end_; }
    // Whether the step waits for an event of the screen below (a guide in
    // reach, a column picked, the run's end) to go on.
    virtual bool waits_for_screen(std::uint32_t) const { return false; }
    // Whether the step's guided move is a match the step teaches.
    virtual bool teaches_match(std::uint32_t) const { return false; }
    void set_info(rt::payload in_info) { info_ = std::move(in_info); }
    // Drops the overlay and the start record; the script shows nothing more.
    virtual bool clear() {
        tutorial_ = nullptr;
        info_ = {};
        return true;
    }

    std::uint32_t type() const { return type_; }
    std::uint32_t step_end() const { return step_end_; }
    const rt::payload& info() const { return info_; }

    // The mask over the whole screen; the next touch on it goes on. The
    // shade is to_alpha at once, or fades to it from from_alpha.
    bool set_enable_touch_event(double in_to_alpha = 0.01, double in_from_alpha = -1, double in_duration = 1);
    // The talk bubble pointing down, to a speaker under it, or up, to one
    // above it: top-left corner and the x of its pointer.
    bool say_down(const std::string& in_text, double in_x, double in_y, double in_pointer_x);
    bool say_up(const std::string& in_text, double in_x, double in_y, double in_pointer_x);
    // The heroine at the foot of the game screen, and her two companions
    // at the top, where they stand as a stage opens and in the end scene.
    bool say_kolu_game_down(const std::string& in_text);
    bool say_cook_game_start(const std::string& in_text);
    bool say_lock_killer_game_start(const std::string& in_text);
    bool say_cook_game_end(const std::string& in_text);
    bool say_lock_killer_game_end(const std::string& in_text);

protected:
    ui::tutorial* tutorial_;
    rt::payload info_;

private:
    std::uint32_t type_;
    std::uint32_t step_end_;
};

}  // namespace tutorial::logic::type
