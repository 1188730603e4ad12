#pragma once
// The survival result's motion: after a revival it drops in from above the
// screen with an overshoot, otherwise it fades in where it stands; either
// way it leaves by sliding up out of the screen.
#include <memory>

#include "runtime/display/display_object.h"
#include "ui/tween/tween_abstract.h"
#include "ui/tween/tween_alpha.h"
#include "ui/tween/tween_move.h"

namespace stages::game::result::survival {

class fall_or_fade : public ui::tween::tween_abstract {
public:
    static constexpr double FALL_DURATION = 0.8;
    static constexpr double FADE_DURATION = 0.5;
    static constexpr double SLIDE_DURATION = 0.8;

    explicit fall_or_fade(const std::shared_ptr<rt::display_object>& in_target);

    bool start_show(callback_fn in_callback = nullptr) override;
    bool start_hide(callback_fn in_callback = nullptr) override;
    void set_fall(bool in_fall) { fall_ = in_fall; }
    bool fall() const { return fall_; }

private:
    void finish();

    std::weak_ptr<rt::display_object> target_;
    ui::tween::tween_alpha fade_;
    std::unique_ptr<ui::tween::tween_move> fall_in_;
    std::unique_ptr<ui::tween::tween_move> slide_out_;
    bool fall_ = false;
};

}  // namespace stages::game::result::survival
