#pragma once
// The number that pops up in the middle of the screen at the last tens and
// the last five moves, then fades away.
#include <cstdint>
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "ui/tween/tween_scale.h"

namespace stages::game::game_ui::move_count {

class move_count_splash : public rt::container {
public:
    static constexpr double POP_SEC = 0.3;
    static constexpr double FADE_DELAY_SEC = 0.3;
    static constexpr double FADE_SEC = 0.3;
    static constexpr double Y = 420;

    move_count_splash();

    // Whether a run with in_moves_left moves left shows the splash: at 30,
    // 20 and 10, and at 5 down to 0.
    static bool is_splash_count(std::int32_t in_moves_left);

    // -1 empties and hides it (false); otherwise the pop starts again.
    bool refresh(std::int32_t in_count);
    void hide();
    void set_visible(bool in_visible) {
        if (!in_visible) hide();
    }
    void clear();

    const rt::text_field *text() const { return text_.get(); }

private:
    void stop_animation();

    std::shared_ptr<rt::text_field> text_;
    ui::tween::tween_scale pop_;
    std::shared_ptr<rt::tween> fade_ = std::make_shared<rt::tween>();
};

}  // namespace stages::game::game_ui::move_count
