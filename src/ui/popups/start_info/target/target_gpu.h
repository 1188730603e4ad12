#pragma once
// The target panel under the star row of the mission step: the score that
// earns the player's next star on the stage. It also holds the best-score
// view, which it keeps hidden.
#include <memory>

#include "logic/stage_data/data/stage_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "ui/popups/start_info/target/target_star_gpu.h"
#include "ui/popups/start_info/target/target_user_gpu.h"

namespace ui::popups::start_info::target {

class target_gpu : public rt::container {
public:
    static constexpr double BG_Y = 41;

    explicit target_gpu(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // Shows the next star's target (the third again once all three are
    // held); false without a stage.
    bool set_info(const logic::stage_data::data::stage_data* in_stage_data);
    bool clear();

    const std::shared_ptr<target_star_gpu>& target_star() const { return target_star_; }
    const std::shared_ptr<target_user_gpu>& target_user() const { return target_user_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<target_star_gpu> target_star_;
    std::shared_ptr<target_user_gpu> target_user_;
};

}  // namespace ui::popups::start_info::target
