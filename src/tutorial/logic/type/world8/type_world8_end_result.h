#pragma once
// World 8's boss beaten for the first time: Zizi stands caught with her
// gold box; the heroine goes up to her, the box vanishes, Zizi runs off,
// and the three talk before they run off the top and three narrations close
// the world. Its last step marks the boss's opening story told with it.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world8 {

class type_world8_end_result : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_KOLU_GO_TO_ZIZI = 13;
    static constexpr std::uint32_t STEP_ZIZI_RUNAWAY = 17;
    static constexpr std::uint32_t STEP_RUN = 32;
    static constexpr std::uint32_t STEP_RESULT_SHOW_RESULT = 37;
    static constexpr std::uint32_t STEP_END = 38;

    explicit type_world8_end_result(ui::tutorial& in_tutorial);

protected:
    void on_row(const step_row& in_row, const rt::payload& in_data) override;
};

}  // namespace tutorial::logic::type::world8
