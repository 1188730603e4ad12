#pragma once
// The bar that replaces the top bar in survival runs: the survival level
// as picture and text and the distance run so far. The fever gauge and
// the score box are put inside it by their owners and slide with it.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace ui::tween {
class tween_move;
}

namespace stages::game::game_ui::hud::survival {

class hud_survival : public rt::container {
public:
    static constexpr double SLIDE_DURATION = 0.5;
    // How far above its height the bar waits when hidden.
    static constexpr double HIDE_MARGIN = 40;
    // Where its owner puts the fever gauge.
    static constexpr double FEVER_X = 194;
    static constexpr double FEVER_Y = 33;

    hud_survival();
    ~hud_survival() override;

    // The level's picture (levels beyond 1 to 8 use level 4's) and text.
    bool set_info(std::uint32_t in_level);
    bool set_dist(std::uint32_t in_dist);
    void reset();
    // Ignored while a slide runs.
    void show();
    // Ignored when hidden already.
    void hide();
    // Only hides: the game screen shows the bar by run type.
    void set_visible(bool in_visible) {
        if (!in_visible) hide();
    }
    bool clear();

    bool is_sliding() const;
    const rt::text_field* level_text() const { return txt_level_.get(); }
    const rt::text_field* dist_text() const { return txt_dist_.get(); }
    const rt::image* level_picture() const { return img_level_.get(); }

    // The picture name of a level.
    static std::string level_picture_name(std::uint32_t in_level);

private:
    double hidden_y() const;
    ui::tween::tween_move& slide();

    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::image> img_level_;
    std::shared_ptr<rt::text_field> txt_level_;
    std::shared_ptr<rt::text_field> txt_dist_;
    std::unique_ptr<ui::tween::tween_move> tween_;
};

}  // namespace stages::game::game_ui::hud::survival
