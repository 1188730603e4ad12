#pragma once
// The survival lobby (popup 29): the waiting room of survival mode over
// the survival stage. It shows the player's league standing (grade, ranks,
// best score), the time left in the season, the league-group, world and
// friends rankings on three tabs (or the welcome page without a league or
// a login), the league reward table and the grade guide, and leads to the
// survival start info (ready) or back to the world map (close, "back" on
// the game bus).
//
// Built on the first show of kind 29 once its atlas has loaded and the
// season data has come; hiding keeps it built (the start info's close
// shows it again), the game stage removes it when the ready state ends.
// Every show asks the season data, the end time (unless an end-time
// question is already out) and last season's result anew. While a
// logged-in player's season end is not known yet the time line says so
// and ready waits for the answer.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/figure/overview_character_abstract_gpu.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/survival_ready/grade.h"
#include "ui/popups/survival_ready/grade_guide/grade_guide.h"
#include "ui/popups/survival_ready/lobby_face.h"
#include "ui/popups/survival_ready/ranking/ranking.h"
#include "ui/popups/survival_ready/remain_time.h"
#include "ui/popups/survival_ready/reward/reward.h"
#include "ui/popups/survival_ready/stat.h"
#include "ui/popups/survival_ready/tab_btn.h"
#include "ui/popups/survival_ready/welcome/welcome.h"
#include "ui/tween/tween_scale_repeat.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::survival_ready {

class survival_ready : public popup::gpu::popup, public lobby_face {
public:
    static constexpr const char* PATH = "popups/survival_ready/";
    static constexpr std::uint32_t STEP_WELCOME = 0;
    static constexpr std::uint32_t STEP_RANKING = 1;
    static constexpr std::uint32_t TAB_NONE = 0;
    static constexpr std::uint32_t TAB_LEAGUE = 1;
    static constexpr std::uint32_t TAB_WORLD = 2;
    static constexpr std::uint32_t TAB_FRIEND = 3;
    static constexpr double TWEEN_DURATION = 0.8;
    static constexpr const char* DEVU_FILE = "skeleton_anim/worldmap/obj/worldmap_devu";
    static constexpr const char* DEVU_ARMATURE = "worldmap_devu";

    survival_ready();
    ~survival_ready() override;

    static void install();

    // The argument is ignored.
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    bool refresh_step() override;
    void show_grade_guide() override;
    bool hide_step();
    void set_remain_time_text(const std::string& in_text) override;
    bool is_lobby_visible() const override { return visible(); }
    // The reward table or the grade guide covers the page; its close
    // (and the back key) shuts that first.
    bool is_panel_open() const;

    void on_click_tab(std::uint32_t in_tab);
    void on_click_reward();
    void on_click_close();
    void on_click_ready();

    std::uint32_t step() const { return step_; }
    std::uint32_t current_tab() const { return current_tab_; }
    bool is_ready() const { return is_ready_; }
    // Tab 1 to 3.
    const std::shared_ptr<tab_btn>& tab(std::uint32_t in_tab) const { return tabs_[in_tab - 1]; }
    const std::shared_ptr<welcome::welcome>& welcome_page() const { return welcome_; }
    const std::shared_ptr<ranking::ranking>& ranking_panel() const { return ranking_; }
    const std::shared_ptr<reward::reward>& reward_panel() const { return reward_; }
    const std::shared_ptr<grade_guide::grade_guide>& guide_panel() const { return grade_guide_; }
    const std::shared_ptr<grade>& grade_widget() const { return grade_; }
    const std::shared_ptr<stat>& stat_widget() const { return stat_; }
    const remain_time& counter() const { return *remain_time_; }
    const std::shared_ptr<rt::text_field>& remain_time_line() const { return txt_remain_time_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<ui::util::gpu::button>& reward_button() const { return btn_reward_; }
    const std::shared_ptr<ui::util::gpu::text_button>& ready_button() const { return btn_ready_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }
    bool is_pulsing() const { return pulse_ && pulse_->is_playing(); }
    bool has_heroine() const { return nullptr != character_; }

protected:
    void init() override;
    void init_contents() override;
    bool init_tween() override;
    void onHide() override;

private:
    void init_frame(double in_width);
    void init_tabs(double in_width);
    void init_standing(double in_width);
    void init_buttons(double in_width);
    // Building waits for the season data while it is being asked.
    void wait_for_info();
    void complete_when_info();
    void set_step(std::uint32_t in_step);
    void set_info();
    // The standing's answer while shown.
    void on_info_again();
    // Grade, stat, grade guide, the league tab's label and ready.
    void refresh_standing();
    void select_tab(std::uint32_t in_tab);
    void subscribe();
    void unsubscribe();
    void ask_season();
    void on_remain_time(std::int32_t in_remain_time, std::int32_t in_prev_time);
    void write_unknown_time();
    void refresh_ready_button();
    void make_heroine();
    void go_back();
    bool is_over_world_map() const;

    std::uint32_t step_ = STEP_WELCOME;
    std::uint32_t current_tab_ = TAB_NONE;
    bool is_ready_ = false;
    // The first show follows the build, which has just asked the season data.
    bool asked_info_on_build_ = false;
    bool is_waiting_info_ = false;
    std::shared_ptr<rt::image> img_light_;
    std::shared_ptr<rt::container> chains_;
    std::shared_ptr<rt::container> character_holder_;
    std::unique_ptr<ui::figure::overview_character_front_gpu> character_;
    std::shared_ptr<ui::gpu::decoration> devu_;
    std::shared_ptr<welcome::welcome> welcome_;
    std::shared_ptr<ranking::ranking> ranking_;
    std::shared_ptr<ui::util::gpu::button> btn_reward_;
    std::shared_ptr<rt::text_field> txt_reward_;
    std::shared_ptr<rt::container> labels_;
    std::shared_ptr<tab_btn> tabs_[3];
    std::shared_ptr<rt::image> img_stat_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_remain_time_;
    std::shared_ptr<grade> grade_;
    std::shared_ptr<stat> stat_;
    std::shared_ptr<reward::reward> reward_;
    std::shared_ptr<grade_guide::grade_guide> grade_guide_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    std::shared_ptr<ui::util::gpu::text_button> btn_ready_;
    std::unique_ptr<remain_time> remain_time_;
    std::unique_ptr<ui::tween::tween_scale_repeat> pulse_;
    double ready_x_ = 0;
    double ready_y_ = 0;
    rt::subscription info_wait_;
    rt::subscription info_fail_wait_;
    rt::subscription friend_list_sub_;
    rt::subscription remain_time_sub_;
    rt::subscription info_sub_;
};

}  // namespace ui::popups::survival_ready
