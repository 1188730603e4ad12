#pragma once
// A progress bar that can run over several level-ups: each leg eases out
// to the full bar or to the target, the bar drops to empty at each level
// passed ("event_level_up") and "event_ani_complete" says the run is over.
// Its pictures are made when it first joins the display.
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"

namespace stages::game::result::success {

class gauge : public rt::container {
public:
    static constexpr const char* EVENT_ANI_COMPLETE = "event_ani_complete";
    static constexpr const char* EVENT_LEVEL_UP = "event_level_up";
    static constexpr double TOTAL_DURATION = 2;
    static constexpr double MAX_RATIO = 1;

    gauge(std::shared_ptr<rt::texture> in_texture, std::shared_ptr<rt::texture> in_texture_bg);
    ~gauge() override;

    // Sets the bar at once; false before the bar exists.
    bool set_ratio(double in_ratio);
    // Runs the bar to the ratio over that many level-ups; true.
    bool play_ani(double in_dest_ratio, unsigned in_level_up_count);
    // Empty bar, nothing running; false before the bar exists.
    bool reset();
    bool is_playing() const { return is_playing_; }
    double current_ratio() const { return gauge_ ? gauge_->ratio() : 0; }
    // Releases the pictures, the bar and both textures; true.
    bool clear();

private:
    void init();
    void start_leg(double in_to, double in_seconds);
    void on_leg_end();
    void complete();
    void stop_leg();

    std::shared_ptr<rt::texture> texture_;
    std::shared_ptr<rt::texture> texture_bg_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::gauge_image> gauge_;
    std::shared_ptr<rt::tween> leg_;
    bool is_playing_ = false;
    double dest_ratio_ = 0;
    unsigned remain_ani_count_ = 0;
    rt::subscription added_listener_;
    rt::liveness alive_;
};

}  // namespace stages::game::result::success
