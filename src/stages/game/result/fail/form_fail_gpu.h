#pragma once
// The result screen of a stage run that ended without a star: why it
// failed (the caught message, or the stage's targets checked against the
// run), the gold earned, the worn costume set's level and, in chase stages,
// how far ahead the runaway still was. It fades in; close leads back to the
// world map ("back"), retry to the stage's start information; either slides
// it out upwards.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "stages/game/game_ui/hud/chase_gauge/chase_gauge.h"
#include "stages/game/result/fail/gold_fail.h"
#include "stages/game/result/success/level.h"
#include "stages/game/result/success/result_buttons.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup.h"
#include "ui/tween/tween_scale_repeat.h"
#include "ui/util/gpu/button.h"

namespace ui::figure {
class overview_character_front_gpu;
}
namespace logic::game {
class game_end_data;
}  // namespace logic::game
namespace stages::game {
class game_data;
}  // namespace stages::game
namespace stages::game::game_end::obj {
class fail_emotion;
}

namespace stages::game::result::fail {

class form_fail_gpu : public ui::popup::gpu::popup {
public:
    static constexpr const char* PATH = "field/result_fail/";
    static constexpr double BG_ALPHA = 0.6;
    static constexpr double FADE_IN_DURATION = 0.5;
    static constexpr double SLIDE_OUT_DURATION = 0.8;
    // The heroine's sad face.
    static constexpr std::uint32_t EMOTION_SAD = 2;

    form_fail_gpu();
    ~form_fail_gpu() override;

    // Takes a run record (run_record::make); false while building (shown
    // once built).
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<success::btn_retry>& retry_button() const { return btn_retry_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<gold_fail>& gold_line() const { return gold_; }
    const std::shared_ptr<success::level>& level_line() const { return level_; }
    const std::shared_ptr<game_ui::hud::chase_gauge::chase_gauge>& chase() const { return chase_gauge_; }
    const std::shared_ptr<ui::gpu::decoration>& companion() const { return deco_zizi_; }
    bool is_retry_pulsing() const { return retry_pulse_ && retry_pulse_->is_playing(); }
    const std::shared_ptr<rt::container>& character_layer() const { return character_layer_; }

protected:
    void init() override;
    void init_contents() override;
    bool init_tween() override;
    bool set_group_rect() override;
    void onShow() override;
    void onHide() override;
    // Without its art the form cannot show: the run goes back to the map
    // as its close would take it.
    void on_build_failed() override;

private:
    void init_bg();
    void init_buttons();
    void init_character();
    void clear_character();
    void set_info();
    void set_chase_mode();
    void set_gold_layout();
    void show_buttons(bool in_visible);
    void show_score_warning();
    void onClickClose();
    void onClickRetry();

    std::shared_ptr<game_data> game_data_;
    std::shared_ptr<logic::game::game_end_data> game_end_data_;
    std::shared_ptr<rt::image> img_chain_left_;
    std::shared_ptr<rt::image> img_chain_right_;
    std::shared_ptr<rt::image> img_title_bg_;
    std::shared_ptr<rt::image> img_chaser_;
    std::shared_ptr<rt::image> img_light_;
    std::shared_ptr<rt::image> img_mission_bg_;
    std::shared_ptr<rt::image> img_doll_;
    std::shared_ptr<ui::gpu::decoration> deco_zizi_;
    std::shared_ptr<ui::gpu::decoration> deco_doll_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::container> character_layer_;
    std::unique_ptr<ui::figure::overview_character_front_gpu> character_;
    rt::subscription character_loaded_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    std::shared_ptr<success::btn_retry> btn_retry_;
    std::unique_ptr<ui::tween::tween_scale_repeat> retry_pulse_;
    std::shared_ptr<success::level> level_;
    std::shared_ptr<gold_fail> gold_;
    std::shared_ptr<game_ui::hud::chase_gauge::chase_gauge> chase_gauge_;
    std::shared_ptr<game_end::obj::fail_emotion> fail_emotion_;
    double origin_x_ = 0, origin_y_ = 0;
    double retry_x_ = 0, retry_y_ = 0;
};

}  // namespace stages::game::result::fail
