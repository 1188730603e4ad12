#pragma once
// What both start screens, the stage's and the survival's, are built on:
// the {world_index, stage_index} they open for and its stage row, the
// start and close buttons, the bottom band a tap on counts as inside, and
// the heart a start spends: the run's start sent (without a heart the
// hearts are offered instead), then the heart flown onto the start button
// before the screen takes its next step. A tap outside closes as the
// close button does, without its sound.
#include <cstdint>
#include <memory>

#include "logic/game/run_stage.h"
#include "logic/stage_data/data/stage_data.h"
#include "runtime/anim/tween.h"
#include "runtime/display/image.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/start_info/btn_start.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::start_info {

class start_popup : public popup::gpu::popup {
public:
    std::int32_t world_index() const { return world_index_; }
    std::int32_t stage_index() const { return stage_index_; }
    bool is_start() const { return is_start_; }
    const std::shared_ptr<btn_start>& start_button() const { return btn_start_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<rt::image>& heart() const { return img_heart_; }

protected:
    // in_bottom_band: the height of the band along the screen's bottom that
    // a tap on counts as inside; in_atlas_folder: the popup's own atlas.
    start_popup(double in_bottom_band, const char* in_atlas_folder);
    ~start_popup() override;

    // Loads the atlas behind the loading circle.
    void init() override;
    static void play_button_sound();

    // Reads the opening's target and shows; false while building and for a
    // stage index without a row (then hidden at once).
    bool show_target(const rt::payload& in_obj);
    // The start button of the atlas' "btn_start" and the common close
    // button, added to the group.
    void init_start_button(double in_x, double in_y);
    void init_close_button(double in_x, double in_y);
    // The hidden heart, on the popup itself.
    void init_heart();
    // Where the heart lands: centred on the start button standing at
    // (in_x, in_y) in the group.
    void aim_heart(double in_x, double in_y);
    // Sends the run's start; false, the press let go and the hearts
    // offered, when no heart is left.
    bool send_start(const logic::game::run_stage& in_stage);
    // Flies the heart onto the start button, then takes the next step.
    void play_heart_ani();
    // Disposes what this base built and forgets the target.
    bool clear_parts();

    virtual void on_click_start() = 0;
    virtual void on_click_close() = 0;
    virtual void next_step() = 0;
    bool is_inside(double in_x, double in_y) const override;
    void touch_outside() override;

    std::shared_ptr<btn_start> btn_start_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    logic::stage_data::data::stage_data* current_stage_ = nullptr;
    std::int32_t world_index_ = -1;
    std::int32_t stage_index_ = -1;
    bool is_start_ = false;

private:
    double bottom_band_;
    const char* atlas_folder_;
    std::shared_ptr<rt::image> img_heart_;
    std::shared_ptr<rt::tween> heart_tween_;
    double heart_to_x_ = 0, heart_to_y_ = 0;
};

}  // namespace ui::popups::start_info
