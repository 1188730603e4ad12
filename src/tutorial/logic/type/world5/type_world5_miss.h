#pragma once
// The four short scenes after four fixed stages of world 5: a question
// mark over the heroine, her walk up to the flowerpot at the goal, a
// narration and a line or two, and the party runs on to the result. Each
// is told once (its own help flag); the fourth has the lock killer's
// line besides.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world5 {

class type_world5_miss1 : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_KOLU_QUESTION = 1;
    static constexpr std::uint32_t STEP_GO_TO_REWARD = 2;
    static constexpr std::uint32_t STEP_RUN = 5;
    static constexpr std::uint32_t STEP_SHOW_RESULT = 6;
    static constexpr std::uint32_t STEP_END = 7;

    explicit type_world5_miss1(ui::tutorial& in_tutorial);
};

class type_world5_miss2 : public table_script {
public:
    static constexpr std::uint32_t STEP_END = 7;
    explicit type_world5_miss2(ui::tutorial& in_tutorial);
};

class type_world5_miss3 : public table_script {
public:
    static constexpr std::uint32_t STEP_END = 7;
    explicit type_world5_miss3(ui::tutorial& in_tutorial);
};

class type_world5_miss4 : public table_script {
public:
    static constexpr std::uint32_t STEP_LOCK_KILLER_SAY = 5;
    static constexpr std::uint32_t STEP_RUN = 6;
    static constexpr std::uint32_t STEP_SHOW_RESULT = 7;
    static constexpr std::uint32_t STEP_END = 8;
    explicit type_world5_miss4(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world5
