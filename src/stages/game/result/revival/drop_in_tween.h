#pragma once
// The motion of a revival offer: it drops in from one panel height above
// the screen and leaves either by rising back up (after a revival) or by
// fading out where it stands (when another screen takes its place).
#include <memory>

#include "ui/tween/tween_abstract.h"
#include "ui/tween/tween_alpha.h"
#include "ui/tween/tween_move.h"

namespace stages::game::result::revival {

class drop_in_tween : public ui::tween::tween_abstract {
public:
    static constexpr double SLIDE_DURATION = 0.8;
    static constexpr double FADE_DURATION = 0.5;

    explicit drop_in_tween(const std::shared_ptr<rt::display_object>& in_target);

    bool start_show(callback_fn in_callback = nullptr) override;
    // Rises out with set_rise(true), else fades out.
    bool start_hide(callback_fn in_callback = nullptr) override;
    void set_rise(bool in_rise) { rise_ = in_rise; }

private:
    void finish();

    std::weak_ptr<rt::display_object> target_;
    ui::tween::tween_alpha fade_;
    std::unique_ptr<ui::tween::tween_move> slide_in_;
    std::unique_ptr<ui::tween::tween_move> rise_out_;
    bool rise_ = false;
};

}  // namespace stages::game::result::revival
