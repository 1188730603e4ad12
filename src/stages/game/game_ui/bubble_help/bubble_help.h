#pragma once
// The heroine's speech bubble. It hangs above her head as a child of her
// display object, on whichever side she says has more room: it pops in,
// stays until hidden (or for a second when asked to hide by itself) and
// shrinks away.
#include <cstdint>
#include <memory>

#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/tween/tween_scale.h"

namespace stages::game::game_ui::bubble_help {

class bubble_help : public rt::container {
public:
    static constexpr const char* ATLAS = "ingame";
    static constexpr std::uint32_t DIR_LEFT = 1;
    static constexpr std::uint32_t DIR_RIGHT = 2;
    static constexpr double LEFT_X = -190;
    static constexpr double RIGHT_X = 100;
    static constexpr double Y = -160;
    static constexpr double AUTO_HIDE_MS = 1000;
    static constexpr double POP_FROM = 0.3;
    static constexpr double POP_SEC = 0.3;
    static constexpr double SHRINK_SEC = 0.3;

    bubble_help();

    void show(std::uint32_t in_type, bool in_auto_hide);
    void hide(bool in_animate);
    // False when the side is already in_dir.
    bool set_direction(std::uint32_t in_dir, bool in_stop_ani);
    bool clear();

    std::uint32_t current_dir() const { return current_dir_; }
    const rt::text_field* text() const { return text_.get(); }
    const rt::image* picture() const { return picture_.get(); }

private:
    // Back to the resting bubble: no pending hide, no text, no animation,
    // standing at its side.
    void reset();
    void place();
    void finish_hide();

    std::shared_ptr<rt::image> picture_;
    std::shared_ptr<rt::text_field> text_;
    ui::tween::tween_scale tween_scale_;
    rt::timer_handle auto_hide_;
    std::uint32_t current_dir_ = DIR_LEFT;
    bool is_shrinking_ = false;
};

}  // namespace stages::game::game_ui::bubble_help
