#pragma once
// World 6's boss beaten for the first time: the heroine and Lily, alone,
// find a letter; Penny fades in, tells what it holds and fades away, the
// heroine takes it and the two fade out; four narrations close the world,
// the stage's reward is shown, then the result. Its last step marks both
// boss-stage stories told, so the walk-in before the boss stops too.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world6 {

class type_world6_end_result : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_KOLU_QUESTION = 1;
    static constexpr std::uint32_t STEP_GHOST_APPEAR = 5;
    static constexpr std::uint32_t STEP_GHOST_DISAPPEAR = 15;
    static constexpr std::uint32_t STEP_KOLU_TAKE_LETTER = 18;
    static constexpr std::uint32_t STEP_KOLU_AND_FRIENDS_DISAPPEAR = 19;
    static constexpr std::uint32_t STEP_NARRATION_END = 24;
    static constexpr std::uint32_t STEP_SHOW_REWARD = 25;
    static constexpr std::uint32_t STEP_RESULT_SHOW_RESULT = 26;
    static constexpr std::uint32_t STEP_END = 27;

    explicit type_world6_end_result(ui::tutorial& in_tutorial);

protected:
    void on_row(const step_row& in_row, const rt::payload& in_data) override;
    bool set_step_by_code(std::uint32_t in_step, const rt::payload& in_data) override;
};

}  // namespace tutorial::logic::type::world6
