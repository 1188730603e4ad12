#pragma once
// The fail form's motion: it fades in where it stands and leaves by
// sliding up out of the screen.
#include <memory>

#include "ui/tween/tween_abstract.h"
#include "ui/tween/tween_alpha.h"
#include "ui/tween/tween_move.h"

namespace stages::game::result::fail {

class fade_in_slide_out : public ui::tween::tween_abstract {
public:
    fade_in_slide_out(const std::shared_ptr<rt::display_object>& in_target, double in_fade_duration,
                      double in_slide_duration, double in_height);

    bool start_show(callback_fn in_callback = nullptr) override;
    bool start_hide(callback_fn in_callback = nullptr) override;

private:
    void finish();

    std::weak_ptr<rt::display_object> target_;
    ui::tween::tween_alpha fade_;
    double slide_duration_;
    double height_;
    std::unique_ptr<ui::tween::tween_move> slide_;
};

}  // namespace stages::game::result::fail
