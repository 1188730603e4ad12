#pragma once
// World 5's boss beaten for the first time, at Jack's house: Jack fades
// in and talks with the heroine and her friends, the party walks in at
// his door and fades away there, four narrations close the world, and the
// stage's reward is shown before the result. Told once (its help flag).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world5 {

class type_world5_end : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_JACK_APPEAR = 1;
    static constexpr std::uint32_t STEP_JACK_DISAPPEAR = 13;
    static constexpr std::uint32_t STEP_GO_TO_REWARD = 18;
    static constexpr std::uint32_t STEP_WALK = 23;
    static constexpr std::uint32_t STEP_DOOR_OPEN = 24;
    static constexpr std::uint32_t STEP_NARRATION_END = 30;
    static constexpr std::uint32_t STEP_SHOW_REWARD = 31;
    static constexpr std::uint32_t STEP_RESULT_SHOW_RESULT = 32;
    static constexpr std::uint32_t STEP_END = 33;

    explicit type_world5_end(ui::tutorial& in_tutorial);

protected:
    bool set_step_by_code(std::uint32_t in_step, const rt::payload& in_data) override;
};

}  // namespace tutorial::logic::type::world5
