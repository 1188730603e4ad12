#pragma once
// The card pick popup (21): the card a pick, a reinforcement or a
// composition has just produced, turned face up before the player. It
// opens on the card's back, flips it at 0.5 s, and 0.5 s later shows the
// result line, what the copies add and the actions popping in one after
// another: equip, then pick again at the continued price (or continue
// reinforcing, or compose), the share of a card new to the collection,
// then close. One action per popup: a second
// press, or a double tap, does nothing. On hiding it leads back to what
// stood behind (the shop refreshed, or the reinforce or compose popup), or
// closes the card shop when the shop was opened only for this card.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "logic/card/card_data.h"
#include "runtime/core/timers.h"
#include "runtime/text/text_field.h"
#include "ui/card_frame/big/card_frame.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/card_pick/share_scene.h"
#include "ui/popups/dress_challenge_complete/btn_buy.h"
#include "ui/popups/levelup/share_btn.h"
#include "ui/tween/tween_scale.h"
#include "ui/tween/tween_scale_repeat.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/share_slot.h"

namespace ui::popups::card_pick {

class card_pick : public popup::gpu::popup {
public:
    static constexpr double CARD_ANI_DURATION = 0.1;
    static constexpr double FLIP_DELAY_MS = 500;
    static constexpr double RESULT_DELAY_MS = 500;
    static constexpr double POP_SECONDS = 0.3;
    static constexpr double POP_STAGGER_MS = 80;
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 940;
    // The lesson steps the popup points at.
    static constexpr std::uint32_t STEP_SEND_PICK_REQ = 40;
    static constexpr std::uint32_t STEP_GUIDE_PICK_AGAIN_BTN = 41;
    static constexpr std::uint32_t STEP_GUIDE_EQUIP_BTN = 43;
    static constexpr std::uint32_t STEP_SEND_REINFORCE_REQ = 56;
    static constexpr std::uint32_t STEP_GUIDE_CLOSE_BTN = 57;
    static constexpr std::uint32_t STEP_CLICK_EQUIP = 18;

    // The action the second place holds.
    enum class second { none, pick_again, reinforce, compose };

    card_pick();
    ~card_pick() override;
    static void install();

    // {pick_idx, pick_type, need_hide_shop}.
    bool show(const rt::payload& in_obj = {}) override;
    // Starts the base hide and at once leads back to what stood behind.
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    std::int32_t pick_index() const { return pick_index_; }
    std::int32_t pick_type() const { return pick_type_; }
    second second_button() const { return second_; }
    bool did_pick() const { return did_pick_; }
    bool is_result_shown() const { return is_result_shown_; }
    const std::shared_ptr<card_frame::big::card_frame>& frame() const { return frame_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& description() const { return txt_desc_; }
    const std::shared_ptr<util::gpu::text_button>& equip_button() const { return btn_equip_; }
    const std::shared_ptr<dress_challenge_complete::btn_buy>& pick_again_button() const { return btn_pick_again_; }
    const std::shared_ptr<util::gpu::text_button>& reinforce_button() const { return btn_reinforce_; }
    const std::shared_ptr<util::gpu::text_button>& compose_button() const { return btn_compose_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<levelup::share_btn>& share_button() const { return btn_share_; }
    const std::shared_ptr<share_scene>& share_picture() const { return share_.scene(); }

protected:
    void init() override;
    void init_contents() override;
    bool set_group_rect() override;
    void onHide() override;

private:
    void start_reveal();
    void flip();
    void show_result();
    // What n copies add over one: the score bonus gained, else the gold
    // bonus gained, else nothing (a level that raises neither); at the
    // highest level, that it is reached.
    std::string gain_line(std::uint64_t in_copies) const;
    void pop_in(std::size_t in_index);
    void on_popped_in();
    void run_tutorial_hooks();
    second choose_second() const;
    void set_pick_price();
    void place_buttons();
    void set_equip();
    void pick_again();
    void do_pick_again();
    void on_close();
    void on_share();
    void follow_up();
    void stop_pulse();
    std::shared_ptr<rt::display_object> second_object() const;

    std::int32_t pick_index_ = -1;
    std::int32_t pick_type_ = -1;
    bool need_hide_shop_ = false;
    const logic::card::card_data* card_ = nullptr;
    bool did_pick_ = false;
    bool need_reinforce_ = false;
    bool need_compose_ = false;
    bool is_card_shop_lesson_ = false;
    bool is_compose_lesson_ = false;
    bool is_promotion_add_ = false;
    bool is_promotion_sale_ = false;
    bool is_result_shown_ = false;
    bool did_follow_up_ = false;
    second second_ = second::none;

    std::shared_ptr<card_frame::big::card_frame> frame_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<util::gpu::text_button> btn_equip_;
    std::shared_ptr<dress_challenge_complete::btn_buy> btn_pick_again_;
    std::shared_ptr<util::gpu::text_button> btn_reinforce_;
    std::shared_ptr<util::gpu::text_button> btn_compose_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<levelup::share_btn> btn_share_;
    util::share_slot<share_scene> share_;
    rt::timer_handle reveal_timer_;
    std::array<rt::timer_handle, 5> pop_timers_;
    ui::tween::tween_scale flip_;
    std::array<ui::tween::tween_scale, 5> pops_;
    std::unique_ptr<ui::tween::tween_scale_repeat> pulse_;
    double frame_x_ = 0;
    double frame_y_ = 0;
};

}  // namespace ui::popups::card_pick
