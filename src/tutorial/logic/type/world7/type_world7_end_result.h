#pragma once
// World 7's boss beaten for the first time: the companions and the heroine
// say a line each, the party runs off the top and a narration closes the
// world before the result. Its last step marks the boss's opening story
// told with it, so Zizi's run before the boss stops too.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world7 {

class type_world7_end_result : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_RUN = 4;
    static constexpr std::uint32_t STEP_NARRATION = 5;
    static constexpr std::uint32_t STEP_SHOW_RESULT = 7;
    static constexpr std::uint32_t STEP_END = 8;

    explicit type_world7_end_result(ui::tutorial& in_tutorial);

protected:
    void on_row(const step_row& in_row, const rt::payload& in_data) override;
};

}  // namespace tutorial::logic::type::world7
