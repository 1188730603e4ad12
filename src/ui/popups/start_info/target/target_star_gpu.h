#pragma once
// The score that earns the player's next star on a stage: one of three
// star badges marks which star is next, and one line tells the score.
#include <array>
#include <cstdint>
#include <memory>

#include "logic/stage_data/data/stage_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"

namespace ui::popups::start_info::target {

class target_star_gpu : public rt::container {
public:
    static constexpr double TEXT_X = 72;
    static constexpr double TEXT_WIDTH = 360;
    static constexpr double TEXT_HEIGHT = 60;
    static constexpr double TEXT_SIZE = 28;

    explicit target_star_gpu(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // The target of star in_star + 1 (0 to 2); false above 2 or without a
    // stage, changing nothing.
    bool set_info(const logic::stage_data::data::stage_data* in_stage_data, std::uint32_t in_star);
    void clear();

    const std::shared_ptr<rt::text_field>& text() const { return txt_; }
    const std::shared_ptr<rt::image>& background(std::size_t in_i) const { return img_bg_[in_i]; }

private:
    std::array<std::shared_ptr<rt::image>, 3> img_bg_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::popups::start_info::target
