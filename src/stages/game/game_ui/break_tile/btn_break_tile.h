#pragma once
// The button over a blocked heroine that offers her one-tile shields: its
// face shows the charges left, a hand points at it and it pulses until it
// is tapped or the struggle ends. A tap in the struggle spends a charge.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace stages::game {
class istage_field;
}
namespace ui::tween {
class tween_scale_repeat;
}
namespace ui::util::gpu {
class button;
}

namespace stages::game::game_ui::break_tile {

class btn_break_tile : public rt::container {
public:
    static constexpr std::int32_t MAX_COUNT = 3;

    explicit btn_break_tile(stages::game::istage_field& in_owner);
    ~btn_break_tile() override;

    // Charges 1 to 3 pick the face; the button then stands at (x, y),
    // enabled and pulsing. Other charges change nothing (false).
    bool set_info(std::int32_t in_count, double in_x, double in_y);
    void show() { rt::container::set_visible(true); }
    // Stops the pulse, back at rest, and goes.
    void hide();
    // Only hides: showing goes through the struggle's check.
    void set_visible(bool in_visible) {
        if (!in_visible) hide();
    }
    // Nothing to reset between runs: every struggle sets the button anew.
    bool reset() { return true; }
    void clear();

    const std::shared_ptr<ui::util::gpu::button>& btn() const { return btn_; }
    std::int32_t count() const { return count_; }
    bool is_pulsing() const;

private:
    void on_click();

    stages::game::istage_field& owner_;
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<rt::image> img_point_;
    std::unique_ptr<ui::tween::tween_scale_repeat> tween_;
    std::int32_t count_ = MAX_COUNT;
};

}  // namespace stages::game::game_ui::break_tile
