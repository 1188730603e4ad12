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

#include "logic/help/help_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world8::pumpkin_meeting {

// The pumpkin stands near the top of the end scene.
inline constexpr auto pumpkin = words::over(words::OVER_END_FIGURE);

// The steps around the two talks: three before, four between, two after.
inline constexpr std::size_t FRAME_STEPS = 9;

// The meeting's steps, for talks of these lines.
template <std::size_t FIRST, std::size_t SECOND>
constexpr std::array<step_row, FRAME_STEPS + FIRST + SECOND> rows(const shows (&in_first_talk)[FIRST],
                                                                  shows in_pumpkin_line,
                                                                  const shows (&in_second_talk)[SECOND],
                                                                  ::logic::help::help_type in_help) {
    using namespace words;
    using namespace story;
    using E = tutorial_enum;
    table<FRAME_STEPS + FIRST + SECOND> made;
    // The end scene comes to rest; the pumpkin is still fading in when the
    // friends start to wonder.
    made.then(scene_rests())
        .then(waiting(E::STATE_APPEAR_GHOST, 500))
        .then(waiting(E::STATE_KOLU_AND_FRIENDS_QUESTION, 1000));
    for (const shows& line : in_first_talk) made.then(line);
    made.then(waiting(E::STATE_CARD_SHOP_FROG_QUESTION, 1000))
        .then(in_pumpkin_line)
        .then(waiting(E::STATE_DISAPPEAR_GHOST, 1000))
        .then(waiting(E::STATE_KOLU_AND_FRIENDS_QUESTION, 1000));
    for (const shows& line : in_second_talk) made.then(line);
    // The run off the top; the result follows once the friends are there.
    return made.then(friends_run_off()).then(result(in_help)).rows();
}

}  // namespace tutorial::logic::type::world8::pumpkin_meeting
