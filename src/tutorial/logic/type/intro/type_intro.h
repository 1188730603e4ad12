#pragma once
// A new player's first look at the world map: two lines of narration over
// a black screen, the heroine walks up to the first stage, says where she
// is off to, and the first stage's start information opens, so the next
// press starts world 1's opening lesson. The story is marked seen just
// before that popup opens: a player who leaves before sees it again whole.
#include <cstdint>
#include <string>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::intro {

class type_intro : public table_script {
public:
    static constexpr std::uint32_t STEP_NARRATION = 0;
    static constexpr std::uint32_t STEP_NARRATION2 = 1;
    static constexpr std::uint32_t STEP_KOLU_MOVE = 2;
    static constexpr std::uint32_t STEP_KOLU_SAY = 3;
    static constexpr std::uint32_t STEP_SHOW_START_INFO = 4;
    static constexpr std::uint32_t STEP_END = 5;

    // Where her bubble stands: over her map figure once she has walked up
    // to the first stage's button (the map shows its foot then).
    static constexpr double KOLU_BUBBLE_X = 150;
    static constexpr double KOLU_BUBBLE_Y_ABOVE_FOOT = 570;
    static constexpr double KOLU_POINTER_X = 240;

    explicit type_intro(ui::tutorial& in_tutorial);

    // The down-pointing bubble over the heroine's map figure.
    bool say_kolu(const std::string& in_text);

protected:
    void on_row(const step_row& in_row, const rt::payload& in_data) override;
};

}  // namespace tutorial::logic::type::intro
