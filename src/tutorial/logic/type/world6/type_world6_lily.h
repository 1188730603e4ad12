#pragma once
// The first clear of world 6's stage where the fairy waits: in the end
// scene Lily fades in before the startled friends and tells them of the
// dream they are caught in, and the party runs on to the result. Told
// once: the flag is set at the last step, so a scene left half way plays
// again at the next clear of that stage.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world6 {

class type_world6_lily : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_GHOST_APPEAR = 1;
    static constexpr std::uint32_t STEP_KOLU_AND_FRIENDS_QUESTION = 2;
    static constexpr std::uint32_t STEP_KOLU_SAY = 3;
    static constexpr std::uint32_t STEP_NARRATION = 45;
    static constexpr std::uint32_t STEP_NARRATION_END = 46;
    static constexpr std::uint32_t STEP_RUN = 47;
    static constexpr std::uint32_t STEP_RESULT_SHOW_RESULT = 48;
    static constexpr std::uint32_t STEP_END = 49;

    explicit type_world6_lily(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world6
