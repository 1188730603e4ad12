#pragma once
// The first clear of world 7's stage where Jack waits: Jack, out of the
// nightmare at last, fades in before the startled friends and tells them
// where the road goes on; he fades away, the party runs off the top and a
// narration closes the scene before the result. Told once (its help flag,
// set at the last step).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world7 {

class type_world7_jack : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_JACK_APPEAR = 1;
    static constexpr std::uint32_t STEP_JACK_DISAPPEAR = 32;
    static constexpr std::uint32_t STEP_RUN = 35;
    static constexpr std::uint32_t STEP_NARRATION = 36;
    static constexpr std::uint32_t STEP_SHOW_RESULT = 38;
    static constexpr std::uint32_t STEP_END = 39;

    explicit type_world7_jack(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world7
