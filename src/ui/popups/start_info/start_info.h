#pragma once
// The start information of a stage, the door to every run: a first step
// with the stage's missions, a second with the booster items, and a start
// that prompts the first-time helps, sends the run's start (which spends
// a heart offline), flies a heart into the button and raises "event_start"
// on the bus. Closing steps back from the items to the missions and from
// the missions closes the popup; over the game field after a run that
// close raises "back".
//
// One start per opening: the press guard and the started flag keep a
// second request, heart or "event_start" from happening while the helps,
// the heart flight or the hide run.
#include <cstdint>
#include <memory>
#include <vector>

#include "logic/help/help_enum.h"
#include "logic/stage_data/data/stage_data.h"
#include "runtime/anim/tween.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/popups/start_info/start_popup.h"
#include "ui/popups/start_info/ready_item/ready_item.h"
#include "ui/popups/start_info/ready_mission/ready_mission.h"
#include "ui/tween/tween_scale_repeat.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::start_info {

class start_info : public start_popup {
public:
    static constexpr unsigned STEP_NONE = 0;
    static constexpr unsigned STEP_MISSION = 1;
    static constexpr unsigned STEP_ITEM = 2;
    static constexpr double START_Y = 712;
    // The ranking strip's band at the bottom of the screen is never outside.
    static constexpr double BOTTOM_BAND = 238;

    start_info();
    ~start_info() override;

    // Registers the kind with the popup factory.
    static void install();

    // Takes {world_index, stage_index}; false while building and for a
    // stage index without a row (then hidden at once).
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    unsigned current_step() const { return current_step_; }
    logic::help::help_type help_type() const { return help_type_; }
    bool need_show_move_limit_help() const { return need_show_move_limit_help_; }
    const std::shared_ptr<ready_mission::ready_mission>& mission_step() const { return ready_mission_; }
    const std::shared_ptr<ready_item::ready_item>& item_step() const { return ready_item_; }
    const std::shared_ptr<rt::image>& decoration() const { return img_deco_; }
#ifdef KOLU_DEBUG_TOOLS
    // The debug PASS, built when the build's settings row is a debug one.
    const std::shared_ptr<ui::util::gpu::text_button>& pass_button() const { return btn_clear_; }
#endif

protected:
    void init_contents() override;
    void complete_init() override;
    void onShow() override;
    void onHide() override;
    void on_build_failed() override;

private:
    void set_info();
    void set_step(unsigned in_step, bool in_on_show);
    void place_buttons();
    void on_click_start() override;
    void on_click_close() override;
    void check_auto_show_item_popup();
    void show_help();
    void on_help_closed(std::uint64_t in_generation);
    void send_game_start();
    void next_step() override;
    void next_step_hide();
    void start();
    void stop_listening();
#ifdef KOLU_DEBUG_TOOLS
    void init_pass_button();
    void on_click_pass();
#endif

    std::shared_ptr<rt::image> img_deco_;
#ifdef KOLU_DEBUG_TOOLS
    std::shared_ptr<ui::util::gpu::text_button> btn_clear_;
#endif
    std::shared_ptr<ready_mission::ready_mission> ready_mission_;
    std::shared_ptr<ready_item::ready_item> ready_item_;
    std::unique_ptr<ui::tween::tween_scale_repeat> btn_tween_;

    logic::help::help_type help_type_ = logic::help::help_enum::TYPE_NONE;
    bool need_show_move_limit_help_ = false;
    // "event_start" has been raised for this opening.
    bool did_start_ = false;
    unsigned prev_step_ = STEP_NONE;
    unsigned current_step_ = STEP_NONE;
    // Help prompts of the latest start press still open; callbacks of an
    // earlier press carry an older generation and are ignored.
    std::uint64_t help_generation_ = 0;
    std::size_t open_helps_ = 0;
    rt::subscription maintenance_listener_;
    rt::subscription suggest_listener_;
};

}  // namespace ui::popups::start_info
