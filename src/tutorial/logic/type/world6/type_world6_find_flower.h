#pragma once
// The first clear of world 6's stage with the flower on the rock: Penny
// fades in again, Lily takes the dream flower and its light changes her,
// and after the talk the whole party and Penny fade away; a narration,
// the stage's reward, then the result. Told once (its help flag, set at
// the last step).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world6 {

class type_world6_find_flower : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_PENNY_APPEAR = 1;
    static constexpr std::uint32_t STEP_LILY_MOVE = 5;
    static constexpr std::uint32_t STEP_LILY_CHANGE = 6;
    static constexpr std::uint32_t STEP_KOLU_AND_FRIENDS_DISAPPEAR = 22;
    static constexpr std::uint32_t STEP_NARRATION_END = 24;
    static constexpr std::uint32_t STEP_SHOW_REWARD = 25;
    static constexpr std::uint32_t STEP_RESULT_SHOW_RESULT = 26;
    static constexpr std::uint32_t STEP_END = 27;

    explicit type_world6_find_flower(ui::tutorial& in_tutorial);

protected:
    void on_row(const step_row& in_row, const rt::payload& in_data) override;
    bool set_step_by_code(std::uint32_t in_step, const rt::payload& in_data) override;
};

}  // namespace tutorial::logic::type::world6
