#pragma once
// The stories written as their beats in order: a beat is a step without
// its number, and the table numbers the steps from 0 as they come. Two
// kinds of story share a frame around the beats that differ, and are
// written as that frame: the end scene of a cleared stage and the arrival
// at a new world on the map. A table must fill the story's steps exactly
// (its step end), or it does not compile.
#include <array>
#include <cstddef>
#include <cstdint>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_row.h"
#include "tutorial/logic/type/step_words.h"

namespace tutorial::logic::type::story {

// One step of a story before it is numbered. A line alone is said with
// the screen taking the next tap, which goes on.
struct beat {
    shows show{};
    type::mask mask = words::tap();
    type::raises raise{};
    advance by = words::touch();

    // Not explicit: in a talk, a line stands for its beat.
    constexpr beat(shows in_said) : show(in_said) {}
    constexpr beat(shows in_show, type::mask in_mask, type::raises in_raise, advance in_by)
        : show(in_show), mask(in_mask), raise(in_raise), by(in_by) {}
};

// A narration darkening the screen from clear, and one on a screen
// already dark.
constexpr beat narrated(shows in_narration) { return {in_narration, words::tap_dim_in(), words::nothing(), words::touch()}; }
constexpr beat narrated(const std::int32_t* in_text) { return narrated(words::narration(in_text)); }
constexpr beat narrated_on(shows in_narration) { return {in_narration, words::tap_dim(), words::nothing(), words::touch()}; }
constexpr beat narrated_on(const std::int32_t* in_text) { return narrated_on(words::narration(in_text)); }
// A line after a narration, clearing the screen.
constexpr beat undimming(shows in_said) { return {in_said, words::tap_undim(), words::nothing(), words::touch()}; }
// A state raised with every touch held off; the story goes on after in_ms.
constexpr beat waiting(std::uint32_t in_state, double in_ms) {
    return {words::quiet(), words::block(), words::state(in_state), words::after(in_ms)};
}

// Not constant: a table whose beats do not fill its steps fails to compile
// where it is made.
inline void beats_do_not_fill_the_steps() {}

template <std::size_t N>
class table {
public:
    constexpr table& then(const beat& in_beat) {
        if (N <= next_) {
            beats_do_not_fill_the_steps();
            return *this;
        }
        rows_[next_] = step_row{static_cast<std::uint32_t>(next_), in_beat.show, in_beat.mask, in_beat.raise, in_beat.by};
        ++next_;
        return *this;
    }
    template <std::size_t K>
    constexpr table& talk(const beat (&in_beats)[K]) {
        for (const beat& each : in_beats) then(each);
        return *this;
    }
    // Narrations one after the other: the first darkens the screen, the
    // others keep it dark.
    template <std::size_t K>
    constexpr table& narrations(const shows (&in_narrations)[K]) {
        for (std::size_t i = 0; i < K; ++i) then(0 == i ? narrated(in_narrations[i]) : narrated_on(in_narrations[i]));
        return *this;
    }
    constexpr std::array<step_row, N> rows() const {
        if (N != next_) beats_do_not_fill_the_steps();
        return rows_;
    }

private:
    std::array<step_row, N> rows_{};
    std::size_t next_ = 0;
};

// The beats the frames are made of.
// The end scene comes to rest; the screen below calls the story on.
constexpr beat scene_rests() { return {words::hiding_msg(words::quiet()), words::no_mask(), words::nothing(), words::by_screen()}; }
// The friends run off the top; the story goes on once they are there.
constexpr beat friends_run_off() {
    return {words::quiet(), words::no_mask(), words::state(tutorial_enum::STATE_RESULT_MOVE), words::by_state()};
}
// The heroine's walk to the world's first stage, which may still be on.
constexpr beat walk_to_stage() { return {words::hiding_msg(words::quiet()), words::block(), words::nothing(), words::after(2000)}; }
// The first narration of an arrival, as the map sets the heroine and her
// friends in their places.
constexpr beat placed_on_map(shows in_narration) {
    return {in_narration, words::tap_dim_in(), words::state(tutorial_enum::STATE_WORLDMAP_SET_CHARACTER_POS), words::touch()};
}
// A breath while the screen clears from the last narration.
constexpr beat clearing() { return {words::quiet(), words::block_undim(), words::nothing(), words::after(500)}; }
// The story's last step, raising what the screen shows next.
constexpr beat closing(raises in_raises) { return {words::quiet(), words::no_mask(), in_raises, words::ends()}; }
// The result of the stage, with the story's help flag set.
constexpr beat result(::logic::help::help_type in_help) {
    return closing(words::help_and_state(::logic::help::to_number(in_help), tutorial_enum::STATE_RESULT_STOP_HERO));
}
// The start info of the world's first stage, with the story's help flag set.
constexpr beat start_info(::logic::help::help_type in_help) {
    return closing(words::help_and_state(::logic::help::to_number(in_help), tutorial_enum::STATE_SHOW_START_INFO));
}

// An end scene: the scene comes to rest; the talk; the friends' run off
// the top, then the closing narrations; a breath as the screen clears; the
// result. N is the story's step end.
template <std::size_t N, std::size_t TALK, std::size_t CLOSING>
constexpr std::array<step_row, N> end_scene(const beat (&in_talk)[TALK], const shows (&in_closing)[CLOSING],
                                            ::logic::help::help_type in_help) {
    return table<N>{}
        .then(scene_rests())
        .talk(in_talk)
        .then(friends_run_off())
        .narrations(in_closing)
        .then(clearing())
        .then(result(in_help))
        .rows();
}

// An arrival on the world map: the walk to the first stage; the first
// narration as the map places everyone; the talk; the closing narrations;
// a breath as the screen clears; the first stage's start info. N is the
// story's step end.
template <std::size_t N, std::size_t TALK, std::size_t CLOSING>
constexpr std::array<step_row, N> arrival(shows in_first_narration, const beat (&in_talk)[TALK],
                                          const shows (&in_closing)[CLOSING], ::logic::help::help_type in_help) {
    return table<N>{}
        .then(walk_to_stage())
        .then(placed_on_map(in_first_narration))
        .talk(in_talk)
        .narrations(in_closing)
        .then(clearing())
        .then(start_info(in_help))
        .rows();
}

// What the stories are written in: the step words, the beats and frames
// above, and the short names of the texts, the states and the help flags.
namespace writing {
using namespace words;
using namespace story;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using H = ::logic::help::help_enum;
}  // namespace writing

}  // namespace tutorial::logic::type::story
