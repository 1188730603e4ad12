#pragma once
// The card-shop lesson, taught once, when the stage that opens the card
// shop is first cleared. Three acts: on the end scene the frog who keeps
// the shop talks with the heroine and her companions, shows the shop's
// icon and leaves, the heroine walks off and the success screen follows;
// back on the map the shop opens by itself and the frog greets her inside
// it; then the guide leads the player through two free picks, equipping
// the card, one free reinforcement, and the shop's panels. It sets no
// help flag: a stage pays its first-clear reward once.
#include <cstdint>

#include "tutorial/logic/type/card/card_lesson.h"

namespace tutorial::logic::type::card {

class type_card_shop : public card_lesson {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_KOLU_MOVE = 19;
    static constexpr std::uint32_t STEP_SHOW_RESULT_UI = 23;
    static constexpr std::uint32_t STEP_SHOW_CARD_APPEAR_FIELD = 24;
    static constexpr std::uint32_t STEP_NARRATION3_END = 34;
    static constexpr std::uint32_t STEP_SHOW_CARD_SHOP = 35;
    static constexpr std::uint32_t STEP_FROG_EXPLAIN = 36;
    static constexpr std::uint32_t STEP_GUIDE_PICK_NORMAL_BTN = 38;
    static constexpr std::uint32_t STEP_GUIDE_PICK_CONFIRM_BTN = 39;
    static constexpr std::uint32_t STEP_SEND_PICK_REQ = 40;
    static constexpr std::uint32_t STEP_GUIDE_PICK_AGAIN_BTN = 41;
    static constexpr std::uint32_t STEP_SEND_PICK_REQ2 = 42;
    static constexpr std::uint32_t STEP_GUIDE_EQUIP_BTN = 43;
    static constexpr std::uint32_t STEP_FROG_EXPLAIN3 = 44;
    static constexpr std::uint32_t STEP_GUIDE_REINFORCE_BTN = 46;
    static constexpr std::uint32_t STEP_FROG_EXPLAIN4 = 47;
    static constexpr std::uint32_t STEP_GUIDE_REINFORCE_SELECT_SRC = 49;
    static constexpr std::uint32_t STEP_GUIDE_REINFORCE_SELECT_DEST = 52;
    static constexpr std::uint32_t STEP_GUIDE_REINFORCE_CLICK_ACTION = 55;
    static constexpr std::uint32_t STEP_SEND_REINFORCE_REQ = 56;
    static constexpr std::uint32_t STEP_GUIDE_CLOSE_BTN = 57;
    static constexpr std::uint32_t STEP_FROG_EXPLAIN11 = 59;
    static constexpr std::uint32_t STEP_END_EXPLAIN = 60;
    static constexpr std::uint32_t STEP_END = 61;
    // Where the bottom row's normal pick and reinforce buttons stand.
    static constexpr double PICK_BTN_X = 20;
    static constexpr double REINFORCE_BTN_X = 385;

    explicit type_card_shop(ui::tutorial& in_tutorial);

protected:
    void on_row(const step_row& in_row, const rt::payload& in_data) override;
};

}  // namespace tutorial::logic::type::card
