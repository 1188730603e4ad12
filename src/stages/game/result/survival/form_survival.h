#pragma once
// The screen that ends every survival run: a signboard on chains with the
// run's total, the share the bonus added and the player's top percentage
// among all survival players, the figures panel (gold, combo, tiles,
// distance, level) with its detail button, and the heroine walking under
// it, saying how her ranking went. The survival ranking strip stands below
// it and the stat bar above. Close leads to the world map ("back"), top to
// the survival lobby, retry straight to the survival start information
// (both "event_start"). It drops in after a revival, else fades in, and
// leaves by sliding up. The result scene makes it and holds it.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "stages/game/result/survival/fall_or_fade.h"
#include "stages/game/result/survival/ranking_reaction.h"
#include "stages/game/result/survival/record.h"
#include "stages/game/result/survival/stat.h"
#include "ui/dress_room/character.h"
#include "ui/dress_room/deco/deco.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup.h"
#include "ui/tween/tween_scale_repeat.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace logic::game {
class game_end_data;
}  // namespace logic::game
namespace stages::game {
class game_data;
}  // namespace stages::game

namespace stages::game::result::survival {

class form_survival : public ui::popup::gpu::popup {
public:
    static constexpr const char* PATH = "field/survival_result/";
    // The show argument's flag: the run revived, so the form drops in.
    static constexpr const char* KEY_NEED_FALL_ANI = "need_fall_ani";
    static constexpr double BG_ALPHA = 0.6;
    static constexpr double CONTENT_WIDTH = 568;
    static constexpr double POP_DURATION = 0.3;
    static constexpr double POP_GAP = 0.02;
    // Room kept free below the board: the ranking strip and a margin.
    static constexpr double BOTTOM_MARGIN = 50;
    static constexpr double BOTTOM_MARGIN_IPHONE4 = 10;
    // How far the figures panel reaches past the board on the right; the
    // form is centred with it.
    static constexpr double EXTRA_RIGHT = 90;

    static constexpr std::uint32_t ACTION_GO_WORLDMAP = 0;
    static constexpr std::uint32_t ACTION_GO_TOP = 1;
    static constexpr std::uint32_t ACTION_RESTART = 2;

    form_survival();
    ~form_survival() override;

    // Takes a run record (run_record::make) and "need_fall_ani"; false while
    // building (shown once built with the record kept).
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    std::uint32_t next_action() const { return next_action_; }
    bool need_fall_ani() const { return need_fall_ani_; }
    std::uint32_t top_percent() const { return top_percent_; }
    const ranking_reaction& reaction() const { return reaction_; }
    const std::shared_ptr<record>& record_lines() const { return record_; }
    const std::shared_ptr<stat>& stat_panel() const { return stat_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<ui::util::gpu::text_button>& top_button() const { return btn_top_; }
    const std::shared_ptr<ui::util::gpu::text_button>& retry_button() const { return btn_retry_; }
    const std::shared_ptr<ui::dress_room::character>& heroine() const { return character_; }
    bool is_retry_pulsing() const { return retry_pulse_ && retry_pulse_->is_playing(); }

protected:
    void init() override;
    void init_contents() override;
    bool init_tween() override;
    bool set_group_rect() override;
    void complete_init() override;
    void onShow() override;
    void onHide() override;
    // Without its art the form cannot show: the run goes back to the map
    // as its close would take it.
    void on_build_failed() override;

private:
    void init_board();
    void init_buttons();
    void fill();
    void react_to_ranking();
    // Online the run's league answer comes after the show: the place line
    // follows the standing it brings.
    void hear_standing();
    void refresh_top_percent();
    void on_panel_in();
    void leave(std::uint32_t in_action);
    void on_detail();
    void show_decorations(bool in_visible);

    std::shared_ptr<game_data> game_data_;
    std::shared_ptr<logic::game::game_end_data> game_end_data_;
    bool need_fall_ani_ = true;
    std::uint32_t next_action_ = ACTION_GO_WORLDMAP;
    std::uint32_t top_percent_ = 0;
    ranking_reaction reaction_;
    std::shared_ptr<rt::image> img_chains_[4];
    std::shared_ptr<rt::image> img_light_;
    std::shared_ptr<rt::image> img_title_;
    std::shared_ptr<ui::gpu::decoration> deco_title_;
    std::shared_ptr<ui::gpu::decoration> deco_light_;
    std::shared_ptr<ui::dress_room::deco::deco> deco_;
    std::shared_ptr<ui::dress_room::character> character_;
    std::shared_ptr<record> record_;
    std::shared_ptr<stat> stat_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    std::shared_ptr<ui::util::gpu::text_button> btn_top_;
    std::shared_ptr<ui::util::gpu::text_button> btn_retry_;
    std::unique_ptr<ui::tween::tween_scale_repeat> retry_pulse_;
    std::shared_ptr<fall_or_fade> motion_;
    double retry_x_ = 0, retry_y_ = 0;
    rt::subscription standing_sub_;
    rt::subscription standing_refresh_sub_;
};

}  // namespace stages::game::result::survival
