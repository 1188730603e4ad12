#pragma once
// The panel in the middle of the game screen that fades in while the
// heroine runs onto the board and tells what the run asks: the stage's
// mission, a costume trial's set, or the survival score to beat. It only
// displays and takes no touches.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "stages/game/game_ui/start_mission/mission_list.h"

namespace logic::stage_data::data {
class stage_data;
}

namespace stages::game::game_ui::start_mission {

class layer_stage_mode;
class layer_survival_mode;

class mission : public rt::container {
public:
    static constexpr double SHOW_SECONDS = 1;
    static constexpr double HIDE_SECONDS = 0.5;
    static constexpr double SCREEN_WIDTH = 768;
    static constexpr double CENTRE_Y = 560;

    mission();
    ~mission() override;

    // False, changing nothing, without a stage record.
    bool set_stage_info(const logic::stage_data::data::stage_data* in_stage,
                        const mission_list::condition_table* in_table, std::int32_t in_move_count, bool in_is_trial,
                        std::uint32_t in_clear_type);
    bool set_survival_info(std::uint32_t in_level);
    // Fades in over a second; nothing when visible.
    void show();
    // Fades out over half a second, then hides; nothing when hidden.
    void hide();
    void set_visible(bool in_visible) {
        if (!in_visible) hide();
    }
    bool clear();

    const std::shared_ptr<layer_stage_mode>& stage_layer() const { return layer_stage_mode_; }
    const std::shared_ptr<layer_survival_mode>& survival_layer() const { return layer_survival_mode_; }
    bool is_fading() const { return fading_; }

private:
    void fade(double in_from, double in_to, double in_seconds, bool in_hide_at_end);
    double panel_width() const;
    // The stage runs' panel, made when missing.
    const std::shared_ptr<layer_stage_mode>& make_stage_layer();

    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<layer_stage_mode> layer_stage_mode_;
    std::shared_ptr<layer_survival_mode> layer_survival_mode_;
    bool fading_ = false;
};

}  // namespace stages::game::game_ui::start_mission
