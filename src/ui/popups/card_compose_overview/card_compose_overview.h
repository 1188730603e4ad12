#pragma once
// The compose overview (70), the last step before composing: the two
// chosen cards with the five copies of each that composing uses up, the
// grade the new card will have, the compose table's price, the gold test
// and a confirmation (in the compose lesson none of them: it composes at
// once). It closes at once, saying nothing, for cards that cannot be
// composed. The outcome is the card shop's to show.
#include <cstdint>
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/card_frame/big/card_frame.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/card_compose/btn_action.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::card_compose_overview {

class card_compose_overview : public popup::gpu::popup {
public:
    static constexpr double WIDTH = 768;
    static constexpr double HEIGHT = 700;
    // Large enough that the cards' smallest lines (24 units) read at 18.
    static constexpr double CARD_SCALE = 0.75;
    static constexpr std::int64_t COMPOSE_COUNT = 5;
    static constexpr std::uint32_t STATE_DO_ACTION = 59;
    static constexpr std::uint32_t STEP_CLICK_COMPOSE = 16;

    card_compose_overview();
    ~card_compose_overview() override;
    static void install();

    // {idx1, idx2}.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<card_frame::big::card_frame>& slot1() const { return slot1_; }
    const std::shared_ptr<card_frame::big::card_frame>& slot2() const { return slot2_; }
    const std::shared_ptr<card_compose::btn_action>& action_button() const { return btn_action_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& description() const { return txt_desc_; }

protected:
    void init() override;
    void init_contents() override;
    bool set_group_rect() override;

private:
    // False, showing nothing new, for cards that cannot be composed.
    bool set_info();
    void on_click_compose();
    void do_compose();
    void on_close();

    std::int32_t slot1_index_ = -1;
    std::int32_t slot2_index_ = -1;
    bool is_closing_ = false;
    std::shared_ptr<card_frame::big::card_frame> slot1_;
    std::shared_ptr<card_frame::big::card_frame> slot2_;
    std::shared_ptr<card_compose::btn_action> btn_action_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::text_field> txt_guide_;
    rt::subscription tuto_sub_;
};

}  // namespace ui::popups::card_compose_overview
