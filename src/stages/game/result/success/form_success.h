#pragma once
// The result screen of a cleared stage, laid out as the heroine's room:
// the score panel, the three stars landing half a second apart, the worn
// costume set's level gauge, a crown on a new first place and a bonus heart
// on a first three-star clear. When the stars and the gauge are done it
// lets the popup queue out (the level-up popup first), then offers retry,
// share and next; close leads back to the world map ("back"), next and
// retry to a stage's start information. In the lessons that lead on from
// it there is no retry; in the survival lesson next and close only hide
// it, and a first survival run follows.
#include <cstdint>
#include <memory>

#include "logic/game/game_end_data.h"
#include "stages/game/result/success/level.h"
#include "stages/game/result/success/result_buttons.h"
#include "stages/game/result/success/share_scene.h"
#include "stages/game/result/success/stat.h"
#include "ui/dress_room/base_room.h"
#include "ui/popups/start_info/star/star_group.h"

namespace stages::game::result::success {

class form_success : public ui::dress_room::base_room {
public:
    static constexpr const char* PATH = "field/result_success/";
    static constexpr double CONTENT_WIDTH = 568;
    static constexpr double PANEL_POP_DURATION = 0.3;
    static constexpr double PANEL_POP_GAP = 0.02;

    form_success();
    ~form_success() override;

    // Takes the run's result (an object payload of game_end_data); false
    // while building (shown once built).
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    // Derived from the result held.
    bool is_first_star3_clear() const;
    bool is_enable_heart_add() const;

    std::int32_t next_stage_index() const { return next_stage_index_; }
    const std::shared_ptr<btn_next>& next_button() const { return btn_next_; }
    const std::shared_ptr<btn_retry>& retry_button() const { return btn_retry_; }
    const std::shared_ptr<btn_share>& share_button() const { return btn_share_; }
    const std::shared_ptr<ui::popups::start_info::star::star_group>& stars() const { return star_; }
    const std::shared_ptr<success::level>& level_panel() const { return level_; }
    const std::shared_ptr<success::stat>& stat_panel() const { return stat_; }
    bool did_complete_ani() const { return did_complete_ani_; }
    const std::shared_ptr<success::share_scene>& share_card() const { return share_scene_; }

protected:
    void init() override;
    void init_contents() override;
    bool set_group_rect() override;
    double group_offset_x() const override { return 0; }
    // The buttons under the room end just above the ranking strip, so that
    // the strip never covers them; the roof and the title stand above.
    double group_offset_y() const override;
    void onShow() override;
    void onHide() override;
    // Without its art the form cannot show: the run goes back to the map
    // as its close would take it.
    void on_build_failed() override;
    void onClickClose() override;
    void add_event() override;
    void remove_event() override;

private:
    void set_info();
    // The player stands first in the current stage's friend ranking.
    bool is_first_in_ranking() const;
    void start_stars_and_gauge();
    void on_stars_landed();
    void check_complete_ani();
    void show_buttons();
    void onClickNext();
    void onClickRetry();
    void onClickShare();
    void go_worldmap();
    // Next and close in the survival lesson: the form only hides, and once
    // hidden starts the survival stage.
    void hide_into_survival();
    bool check_show_chapter_book() const;
    std::int32_t get_next_stage_world_index() const;
    void show_no_more_stage_popup();
    void drop_share_scene();

    std::shared_ptr<btn_retry> btn_retry_;
    std::shared_ptr<btn_next> btn_next_;
    std::shared_ptr<btn_share> btn_share_;
    std::shared_ptr<success::level> level_;
    std::shared_ptr<ui::popups::start_info::star::star_group> star_;
    std::shared_ptr<success::stat> stat_;
    std::shared_ptr<logic::game::game_end_data> game_end_data_;
    std::int32_t next_stage_index_ = -1;
    bool is_current_stage_boss_stage_ = false;
    bool need_crown_ = false;
    bool stars_done_ = false;
    bool gauge_done_ = false;
    bool did_complete_ani_ = false;
    bool start_survival_on_hide_ = false;
    std::shared_ptr<success::share_scene> share_scene_;
    rt::subscription share_listener_;
    rt::timer_handle share_drop_timer_;
    rt::subscription star_listener_;
    rt::subscription gauge_listener_;
};

}  // namespace stages::game::result::success
