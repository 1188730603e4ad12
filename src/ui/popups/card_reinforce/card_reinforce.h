#pragma once
// The card reinforce popup (69), over the card shop: the player chooses a
// card to raise, then an owned card as material; the popup shows the
// chance and the gold the reinforce table asks, and its button reinforces
// (after the gold test and a confirmation; in the card-shop lesson at once
// and free). The outcome is the card shop's to show: it hides this popup
// on the pick event. Opened with {tab_index, card_index} (-1: the popup
// chooses); a tap outside does nothing, only its close button closes it.
#include <cstdint>
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/card_compose/btn_action.h"
#include "ui/popups/card_compose/tab_list.h"
#include "ui/popups/card_reinforce/list.h"
#include "ui/popups/card_reinforce/overview.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::card_reinforce {

class card_reinforce : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/card_compose/";
    static constexpr double WIDTH = 768;
    static constexpr double HEIGHT = 801;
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
    ~card_reinforce() override;
    static void install();

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    // The step from the two choices: guide, overview, chance and button.
    void refresh_step();
    void reset_action_btn();
    // The rectangle of a display object inside the content group, or null.
    rt::payload make_rect_obj(const rt::display_object* in_object) const;

    std::uint32_t current_step() const { return step_; }
    std::int32_t reserved_tab() const { return reserved_tab_; }
    const std::shared_ptr<list>& card_list() const { return list_; }
    const std::shared_ptr<card_compose::tab_list>& tabs() const { return tab_list_; }
    const std::shared_ptr<overview>& choices() const { return overview_; }
    const std::shared_ptr<card_compose::btn_action>& action_button() const { return btn_action_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<rt::text_field>& guide() const { return txt_guide_; }
    const std::shared_ptr<rt::text_field>& probability() const { return txt_probability_; }

protected:
    void init() override;
    void init_contents() override;
    bool set_group_rect() override;

private:
    void set_info();
    bool is_enabled(const item& in_item) const;
    void on_choice();
    void on_tab(std::uint32_t in_grade);
    void on_overview(std::uint32_t in_target);
    void on_click_reinforce();
    void check_reinforce();
    void confirm_reinforce();
    void send_reinforce(bool in_is_tutorial);
    void on_close();
    void on_tutorial_state(std::uint32_t in_state);
    void tuto_set_step(std::uint32_t in_step, const rt::payload& in_rect);
    void tuto_next_step();

    std::int32_t reserved_tab_ = -1;
    std::int32_t reserved_card_ = -1;
    std::uint32_t step_ = STEP_SELECT_SRC;
    bool is_closing_ = false;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_guide_;
    std::shared_ptr<rt::text_field> txt_probability_;
    std::shared_ptr<card_compose::tab_list> tab_list_;
    std::shared_ptr<list> list_;
    std::shared_ptr<overview> overview_;
    std::shared_ptr<card_compose::btn_action> btn_action_;
    std::shared_ptr<util::gpu::button> btn_close_;
    rt::subscription tuto_sub_;
};

}  // namespace ui::popups::card_reinforce
