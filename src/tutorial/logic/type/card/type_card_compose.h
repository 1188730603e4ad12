#pragma once
// The card-compose lesson, on the map once the stage that opens composing
// is cleared: it gives the player five copies each of two cards, empties
// the equip slots and marks itself told at once (so it never comes back,
// even left half-way), then leads from the map's card-shop icon to the
// shop's compose button, through choosing the two cards, a free compose,
// equipping the new card and closing the compose popup.
#include <cstdint>

#include "tutorial/logic/type/card/card_lesson.h"

namespace tutorial::logic::type::card {

class type_card_compose : public card_lesson {
public:
    static constexpr std::uint32_t STEP_CLICK_CARD_SHOP = 0;
    static constexpr std::uint32_t STEP_EXPLAIN_CARD_COMPOSE = 1;
    static constexpr std::uint32_t STEP_CLICK_COMPOSE_BTN = 2;
    static constexpr std::uint32_t STEP_EXPLAIN_GIFT_CARD = 3;
    static constexpr std::uint32_t STEP_EVENT_SELECT_SRC = 6;
    static constexpr std::uint32_t STEP_SELECT_SRC = 7;
    static constexpr std::uint32_t STEP_EXPLAIN_SELECT_DEST = 8;
    static constexpr std::uint32_t STEP_SELECT_DEST = 10;
    static constexpr std::uint32_t STEP_DO_ACTION = 13;
    static constexpr std::uint32_t STEP_CLICK_COMPOSE = 16;
    static constexpr std::uint32_t STEP_SEND_COMPOSE_REQ = 17;
    static constexpr std::uint32_t STEP_CLICK_EQUIP = 18;
    static constexpr std::uint32_t STEP_CLICK_CLOSE = 21;
    static constexpr std::uint32_t STEP_CLOSE = 22;
    static constexpr std::uint32_t STEP_END = 23;
    // The compose button of the shop's bottom row.
    static constexpr double COMPOSE_BTN_X = 570;
    // The map's card-shop icon, from the screen's foot, and the finger on it.
    static constexpr double ICON_X = 165;
    static constexpr double ICON_FROM_FOOT = 150;
    static constexpr double ICON_WIDTH = 150;
    static constexpr double ICON_HEIGHT = 130;
    static constexpr double ICON_FINGER_X = 200;
    static constexpr double ICON_FINGER_FROM_FOOT = 120;
    // Each of the two cards given, and how many copies of each.
    static constexpr std::int32_t GIFT_CARD_A = 0;
    static constexpr std::int32_t GIFT_CARD_B = 1;
    static constexpr int GIFT_COPIES = 5;

    explicit type_card_compose(ui::tutorial& in_tutorial);

protected:
    void on_row(const step_row& in_row, const rt::payload& in_data) override;

private:
    void add_card();
    void unequip_card();
};

}  // namespace tutorial::logic::type::card
