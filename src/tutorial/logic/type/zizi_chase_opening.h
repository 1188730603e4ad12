#pragma once
// Before a boss stage that Zizi runs from: she walks in where the heroine
// would stand, says her line and is startled, turns and runs up; the
// heroine comes up behind her with a line of her own and chases her off
// the top, and the run proper starts. It marks nothing: the world's end
// story marks it, once the boss is beaten. Worlds differ only in the two
// lines.
#include <array>
#include <cstdint>

#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type {

class zizi_chase_opening : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_ZIZI_SAY = 1;
    static constexpr std::uint32_t STEP_ZIZI_RUNAWAY = 2;
    static constexpr std::uint32_t STEP_KOLU_SAY = 3;
    static constexpr std::uint32_t STEP_KOLU_CHASE_ZIZI_TOP = 4;
    static constexpr std::uint32_t STEP_START_RUN = 5;
    static constexpr std::uint32_t STEP_END = 6;

    // Step | Shows | Mask | Raises | Advances by. The two lines' bubbles
    // are placed by the script (their speakers stand at heights measured
    // from the screen's foot).
    static constexpr std::array<step_row, STEP_END> rows(const std::int32_t* in_zizi_text,
                                                         const std::int32_t* in_kolu_text) {
        using namespace words;
        using E = tutorial_enum;
        return {{
            // Zizi's walk-in and her pause take the story to step 1.
            {STEP_WILL_BE_START, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
            {STEP_ZIZI_SAY, line(speaker::none, in_zizi_text), tap(), state(E::STATE_WORLD3_END_READY_ZIZI_SURPRISE),
             touch()},
            {STEP_ZIZI_RUNAWAY, quiet(), block(), state(E::STATE_WORLD3_END_READY_ZIZI_RUNAWAY), by_state()},
            {STEP_KOLU_SAY, line(speaker::none, in_kolu_text), tap(), nothing(), touch()},
            {STEP_KOLU_CHASE_ZIZI_TOP, quiet(), block(), state(E::STATE_WORLD3_END_READY_KOLU_CHASE_ZIZI_TOP),
             by_state()},
            {STEP_START_RUN, quiet(), no_mask(), state(E::STATE_START_RUN), ends()},
        }};
    }

protected:
    zizi_chase_opening(std::uint32_t in_type, ui::tutorial& in_tutorial, std::span<const step_row> in_rows)
        : table_script(in_type, in_tutorial, STEP_END, in_rows) {}

    void on_row(const step_row& in_row, const rt::payload& in_data) override;
};

}  // namespace tutorial::logic::type
