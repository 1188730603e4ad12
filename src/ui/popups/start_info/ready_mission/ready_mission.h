#pragma once
// The first step of the start information: the stage's number, the stars
// the player holds on it, the score of the next star and the mission
// panel. The popup fills it each time the step opens and flips it out
// towards the second step and back in.
#include <functional>
#include <memory>

#include "logic/help/help_enum.h"
#include "logic/stage_data/data/stage_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/popups/start_info/mission/mission_gpu.h"
#include "ui/popups/start_info/star/star_group.h"
#include "ui/popups/start_info/target/target_gpu.h"
#include "ui/tween/tween_scale.h"

namespace ui::popups::start_info::ready_mission {

class ready_mission : public rt::container {
public:
    static constexpr double DURATION = 0.1;
    static constexpr double WIDTH = 560;

    // The popup's own atlas; the star row takes the shared "outgame" one.
    explicit ready_mission(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // Fills the whole step; false without a stage.
    bool set_info(const logic::stage_data::data::stage_data* in_stage_data, logic::help::help_type in_help_type);
    bool set_stage_name(std::uint32_t in_stage_index);
    void show();
    void hide() { set_visible(false); }
    // Flips the step in, or out and then runs the callback.
    void show_ani();
    void hide_ani(std::function<void()> in_callback);
    bool clear();

    const std::shared_ptr<rt::text_field>& stage_text() const { return txt_stage_; }
    const std::shared_ptr<star::star_group>& stars() const { return star_; }
    const std::shared_ptr<target::target_gpu>& target() const { return target_; }
    const std::shared_ptr<mission::mission_gpu>& mission() const { return mission_; }

private:
    std::shared_ptr<rt::image> img_title_;
    std::shared_ptr<rt::text_field> txt_stage_;
    std::shared_ptr<star::star_group> star_;
    std::shared_ptr<target::target_gpu> target_;
    std::shared_ptr<mission::mission_gpu> mission_;
    std::unique_ptr<ui::tween::tween_scale> tween_scale_;
};

}  // namespace ui::popups::start_info::ready_mission
