#pragma once
// The score box: the run's total score counting up in a frame. It sits at
// the right of the top bar in stage runs and inside the survival bar in
// survival runs; the frame changes with the layout.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/tween/tween_score.h"

namespace stages::game {
class istage_field;
}

namespace stages::game::game_ui::hud::top {

class score_ui : public rt::container {
public:
    static constexpr double COUNT_SEC = 0.5;
    static constexpr std::uint32_t SURVIVAL_COLOR = 0xFFF3B0;

    explicit score_ui(istage_field& in_owner);
    ~score_ui() override;

    bool reset();
    // Counts from the shown value to the score; false before the text exists.
    bool refresh(double in_total_score);
    void show() { rt::container::set_visible(true); }
    void hide() { rt::container::set_visible(false); }
    void set_visible(bool in_visible) { rt::container::set_visible(in_visible); }
    bool set_type_normal();
    bool set_type_multi();
    bool set_type_survival();
    // False for none; takes the box from its former parent.
    bool set_parent(rt::container* in_container);
    bool clear();

    const rt::text_field* text() const { return text_.get(); }
    const rt::image* frame() const { return frame_.get(); }
    std::int64_t counting_value() const { return counter_ ? counter_->tween_score_ : 0; }

private:
    void build();
    bool set_type(const std::shared_ptr<rt::texture>& in_frame, double in_x, double in_y, std::uint32_t in_color,
                  double in_margin);

    istage_field* owner_;
    rt::subscription added_;
    std::shared_ptr<rt::image> frame_;
    std::shared_ptr<rt::text_field> text_;
    std::shared_ptr<rt::texture> normal_bg_;
    std::shared_ptr<rt::texture> small_bg_;
    std::shared_ptr<rt::texture> survival_bg_;
    std::unique_ptr<ui::tween::tween_score> counter_;
};

}  // namespace stages::game::game_ui::hud::top
