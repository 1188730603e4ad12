#pragma once
// The last screen before a survival run, over the game screen while it
// waits in its survival wait: the dressed heroine, the equipped cards, the
// costume level with the score bonus, the ready-item slots, the random box
// slot and a start button naming the survival level. START spends a heart
// (the stage start's heart road), sends the survival start, flies the heart
// onto the button, hides, and 800 ms later puts the drawn box in use and
// raises "event_start"; close or a tap outside hides it and brings the
// survival lobby back 800 ms later. The level strip stands along the
// bottom while it is open, and a tap on that band counts as inside.
//
// Logged in, a start needs the season running: while its end time is not
// known yet the start button waits disabled for the answer, and a season
// over shows the league-resetting notice, then the world map.
#include <cstdint>
#include <memory>
#include <vector>

#include "logic/stage_data/data/stage_data.h"
#include "runtime/anim/tween.h"
#include "runtime/core/timers.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popups/start_info/info/character.h"
#include "ui/popups/start_info/info/stat.h"
#include "ui/popups/start_info/ready_item/card_row.h"
#include "ui/popups/start_info/start_popup.h"
#include "ui/popups/survival_start_info/item/btn_group_gpu.h"
#include "ui/popups/survival_start_info/random_box/random_box.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::survival_start_info {

class survival_start_info : public ui::popups::start_info::start_popup {
public:
    // The level strip's band at the bottom of the screen.
    static constexpr double BOTTOM_BAND = 213;
    // The panel's bottom edge stands this far above the screen's bottom.
    static constexpr double BOTTOM_ROOM = BOTTOM_BAND + 150;
    static constexpr double NEXT_STEP_DELAY_MS = 800;

    survival_start_info();
    ~survival_start_info() override;

    // Registers the kind with the popup factory.
    static void install();

    // Takes {world_index, stage_index}; false while building and for a
    // stage index without a row (then hidden at once).
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<random_box::random_box>& box_slot() const { return random_box_; }
    const std::shared_ptr<ui::popups::start_info::info::stat>& stat_panel() const { return stat_; }
    const std::shared_ptr<item::btn_group_gpu>& item_bar() const { return btn_group_; }
    // Null until the cards install their row.
    ui::popups::start_info::ready_item::card_row* cards() const { return card_row_.get(); }

protected:
    void init_contents() override;
    void complete_init() override;
    void onShow() override;
    void onHide() override;

private:
    void listen();
    void stop_listening();
    void fill();
    void check_level();
    void refresh_caption();
    void refresh_stat();
    void refresh_cards();
    void refresh_start_enabled();
    void on_click_start() override;
    void on_click_close() override;
    void on_click_box();
    void send_game_start();
    void next_step() override;
    void start();

    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::image> img_light_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<ui::popups::start_info::info::character> character_;
    std::unique_ptr<ui::popups::start_info::ready_item::card_row> card_row_;
    std::shared_ptr<ui::popups::start_info::info::stat> stat_;
    std::shared_ptr<item::btn_group_gpu> btn_group_;
    std::shared_ptr<random_box::random_box> random_box_;
    rt::timer_handle next_timer_;

    // The last maintenance answer said the game is in maintenance.
    bool in_maintenance_ = false;
    std::vector<rt::subscription> listeners_;
};

}  // namespace ui::popups::survival_start_info
