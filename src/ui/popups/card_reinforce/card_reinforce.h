#pragma once
// The card reinforce popup (69), over the card shop: the player chooses a
// card to raise, then an owned card as material; the popup shows the
// chance and the gold the reinforce table asks, and its button reinforces
// (after the gold test and a confirmation; in the card-shop lesson at once
// and free). The outcome is the card shop's to show: it hides this popup
// on the pick event.
#include <cstdint>
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/popups/card_reinforce/card_work_popup.h"

namespace ui::popups::card_reinforce {

class card_reinforce : public card_work_popup {
public:
    static constexpr std::uint32_t STEP_SELECT_SRC = 0;
    static constexpr std::uint32_t STEP_SELECT_DST = 1;
    static constexpr std::uint32_t STEP_CLICK_BTN = 2;
    // The card-shop lesson: its type, the step that opens this popup, the
    // states it asks of it and the steps it shows then.
    static constexpr std::uint32_t TUTO_TYPE_CARD_SHOP = 11;
    static constexpr std::uint32_t STEP_GUIDE_REINFORCE_BTN = 46;
    static constexpr std::uint32_t STATE_SELECT_SRC = 61;
    static constexpr std::uint32_t STATE_SELECT_DEST = 62;
    static constexpr std::uint32_t STATE_DO_ACTION = 63;
    static constexpr std::uint32_t TUTO_STEP_SELECT_SRC = 49;
    static constexpr std::uint32_t TUTO_STEP_SELECT_DEST = 52;
    static constexpr std::uint32_t TUTO_STEP_DO_ACTION = 55;

    card_reinforce();
    static void install();

    // The step from the two choices: guide, overview, chance and button.
    void refresh_step() override;
    bool clear() override;

    std::uint32_t current_step() const { return step_; }
    const std::shared_ptr<rt::text_field>& probability() const { return txt_probability_; }

protected:
    void add_contents() override;
    bool is_enabled(const item& in_item) const override;
    void on_action() override;
    void on_tutorial_state(std::uint32_t in_state) override;
    void on_shown() override;
    void on_tab(std::uint32_t in_grade) override;

private:
    void confirm_reinforce();
    void send_reinforce(bool in_is_tutorial);

    std::uint32_t step_ = STEP_SELECT_SRC;
    std::shared_ptr<rt::text_field> txt_probability_;
};

}  // namespace ui::popups::card_reinforce
