#pragma once
// The card compose popup (68), over the card shop: the player chooses two
// different cards of one grade with five copies each, neither equipped;
// the button (with the compose table's price) leads to the compose
// overview (70), which asks and composes. In the compose lesson (type 47)
// it opens on the C tab and points the lesson at its cards and buttons.
#include <cstdint>

#include "ui/popups/card_reinforce/card_work_popup.h"

namespace ui::popups::card_compose {

class card_compose : public card_reinforce::card_work_popup {
public:
    static constexpr std::int64_t COMPOSE_COUNT = 5;
    static constexpr std::uint32_t TUTO_TYPE_CARD_COMPOSE = 47;
    static constexpr std::uint32_t STEP_CLICK_COMPOSE_BTN = 2;
    static constexpr std::uint32_t STEP_EXPLAIN_GIFT_CARD = 3;
    static constexpr std::uint32_t STATE_SELECT_SRC = 56;
    static constexpr std::uint32_t STATE_SELECT_DEST = 57;
    static constexpr std::uint32_t STATE_READY = 58;
    static constexpr std::uint32_t STATE_CLOSE = 60;
    static constexpr std::uint32_t STEP_SELECT_SRC = 7;
    static constexpr std::uint32_t STEP_SELECT_DEST = 10;
    static constexpr std::uint32_t STEP_DO_ACTION = 13;
    static constexpr std::uint32_t STEP_CLICK_CLOSE = 21;

    card_compose();
    static void install();

    void refresh_step() override;
    // False when a target is set whose grade differs (or lacks a row).
    bool is_enable_grade(std::uint32_t in_grade) const;

protected:
    void add_contents() override;
    bool is_enabled(const card_reinforce::item& in_item) const override;
    void on_action() override;
    void on_tutorial_state(std::uint32_t in_state) override;
    void on_shown() override;
    void onShow() override;
    void on_closed() override;
    void on_tab(std::uint32_t in_grade) override;

private:
    // The lesson's gift cards, pointed at once the popup stands at its place.
    void show_gift_cards();
    bool gift_cards_pending_ = false;
};

}  // namespace ui::popups::card_compose
