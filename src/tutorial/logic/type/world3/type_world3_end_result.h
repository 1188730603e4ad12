#pragma once
// World 3's boss beaten: the end scene brings Zizi in, caught with the
// gold box; she talks with the heroine and the cook, is let go, leaves the
// box and runs off; the group walks to the reward, the narration closes
// the scene and the success screen follows. Its last step marks both of
// the boss stage's stories as told, so the one before the run stops too.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world3 {

class type_world3_end_result : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_KOLU_SAY = 3;
    static constexpr std::uint32_t STEP_ZIZI_FREE = 11;
    static constexpr std::uint32_t STEP_ZIZI_RUNAWAY = 13;
    static constexpr std::uint32_t STEP_GO_TO_REWARD = 20;
    static constexpr std::uint32_t STEP_NARRATION = 21;
    static constexpr std::uint32_t STEP_NARRATION_END = 22;
    static constexpr std::uint32_t STEP_RESULT_SHOW_RESULT = 23;
    static constexpr std::uint32_t STEP_END = 24;

    explicit type_world3_end_result(ui::tutorial& in_tutorial);

protected:
    void on_row(const step_row& in_row, const rt::payload& in_data) override;
};

}  // namespace tutorial::logic::type::world3
