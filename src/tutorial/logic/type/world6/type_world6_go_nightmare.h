#pragma once
// The first clear of world 6's stage at the nightmare's door: the heroine
// talks with Jack there while Richard, who keeps the door, answers from
// his own bubbles; Billy creeps up behind her, and at last she and Lily
// run into the nightmare with him at their heels. Jack and the cook close
// the scene, a narration, the stage's reward, then the result. Told once
// (its help flag, set at the last step).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world6 {

class type_world6_go_nightmare : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_RICHARD_SAY = 5;
    static constexpr std::uint32_t STEP_BILLY_APPEAR = 14;
    static constexpr std::uint32_t STEP_RUN_TO_NIGHTMARE = 25;
    static constexpr std::uint32_t STEP_NARRATION_END = 29;
    static constexpr std::uint32_t STEP_SHOW_REWARD = 30;
    static constexpr std::uint32_t STEP_RESULT_SHOW_RESULT = 31;
    static constexpr std::uint32_t STEP_END = 32;

    explicit type_world6_go_nightmare(ui::tutorial& in_tutorial);

protected:
    void on_row(const step_row& in_row, const rt::payload& in_data) override;
    bool set_step_by_code(std::uint32_t in_step, const rt::payload& in_data) override;
};

}  // namespace tutorial::logic::type::world6
