#pragma once
// The ready step's stat panel: the worn full set's level with its gauge
// towards the next level, and the score bonus of costume and cards in the
// colour of the stage's score-bonus level.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::start_info::info {

class stat : public rt::container {
public:
    static constexpr std::uint32_t SCORE_START_COLOR = 0x3DFEEE;

    explicit stat(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // The worn set's score bonus in percent at its level, with the cards'.
    static std::uint32_t calc_score_add(std::uint32_t in_card_score_add);
    bool refresh(std::uint32_t in_score_color, std::uint32_t in_card_score_add);
    bool clear();

    const std::shared_ptr<rt::text_field>& level_text() const { return txt_level_; }
    const std::shared_ptr<rt::text_field>& score_text() const { return txt_score_; }
    const std::shared_ptr<rt::gauge_image>& gauge() const { return gauge_; }

private:
    std::shared_ptr<ui::util::scale9_image> img_left_;
    std::shared_ptr<ui::util::scale9_image> img_right_;
    std::shared_ptr<rt::text_field> txt_level_title_;
    std::shared_ptr<rt::text_field> txt_level_;
    std::shared_ptr<rt::image> img_gauge_bg_;
    std::shared_ptr<rt::gauge_image> gauge_;
    std::shared_ptr<rt::text_field> txt_score_title_;
    std::shared_ptr<rt::text_field> txt_score_;
};

}  // namespace ui::popups::start_info::info
