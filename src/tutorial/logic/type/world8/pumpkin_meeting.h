#pragma once
// What the three pumpkins of world 8 share, met each at the end of its
// stage: the end scene comes to rest, the pumpkin fades in and the friends
// wonder; a first talk; the pumpkin wonders at them itself, says one more
// line and fades; the friends wonder again; a second talk; the run off
// the top, and the result with the pumpkin's own help flag set. The
// pumpkins differ in their two talks and their flag.
#include <array>
#include <cstddef>
#include <cstdint>

#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"

namespace tutorial::logic::type::world8::pumpkin_meeting {

// The pumpkin stands near the top of the end scene.
constexpr shows pumpkin(const std::int32_t* in_text) { return words::said_over(in_text, words::OVER_END_FIGURE); }

// The steps around the two talks: three before, four between, two after.
inline constexpr std::size_t FRAME_STEPS = 9;

// Step | Shows | Mask | Raises | Advances by, for talks of these lines.
template <std::size_t FIRST, std::size_t SECOND>
constexpr std::array<step_row, FRAME_STEPS + FIRST + SECOND> rows(const shows (&in_first_talk)[FIRST],
                                                                  shows in_pumpkin_line,
                                                                  const shows (&in_second_talk)[SECOND],
                                                                  std::uint32_t in_help) {
    using namespace words;
    using E = tutorial_enum;
    std::array<step_row, FRAME_STEPS + FIRST + SECOND> made{};
    std::uint32_t step = 0;
    const auto add = [&](shows in_shows, mask in_mask, raises in_raises, advance in_by) {
        made[step] = step_row{step, in_shows, in_mask, in_raises, in_by};
        ++step;
    };
    const auto talk = [&](const shows* in_lines, std::size_t in_count) {
        for (std::size_t i = 0; i < in_count; ++i) add(in_lines[i], tap(), nothing(), touch());
    };
    // The end scene comes to rest; the pumpkin is still fading in when the
    // friends start to wonder.
    add(hiding_msg(quiet()), no_mask(), nothing(), by_screen());
    add(quiet(), block(), state(E::STATE_APPEAR_GHOST), after(500));
    add(quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000));
    talk(in_first_talk, FIRST);
    add(quiet(), block(), state(E::STATE_CARD_SHOP_FROG_QUESTION), after(1000));
    add(in_pumpkin_line, tap(), nothing(), touch());
    add(quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000));
    add(quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000));
    talk(in_second_talk, SECOND);
    // The run off the top; the result follows once the friends are there.
    add(quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state());
    add(quiet(), no_mask(), help_and_state(in_help, E::STATE_RESULT_STOP_HERO), ends());
    return made;
}

}  // namespace tutorial::logic::type::world8::pumpkin_meeting
