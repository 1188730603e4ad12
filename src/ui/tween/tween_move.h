#pragma once
// Slides a display object between two points to show it and between two
// others to hide it, each way with its own transition. Result forms and
// sliding popups use it as their show and hide animation; it reports the
// same playing state both ways.
#include <memory>

#include "logic/util/position.h"
#include "runtime/anim/transitions.h"
#include "runtime/display/display_object.h"
#include "ui/tween/tween_abstract.h"

namespace ui::tween {

class tween_move : public tween_abstract {
public:
    using position = logic::util::position;

    tween_move(const std::shared_ptr<rt::display_object>& in_target, double in_duration, const position& in_show_from,
               const position& in_show_to, rt::transition in_show_transition, const position& in_hide_from,
               const position& in_hide_to, rt::transition in_hide_transition);

    bool start_show(callback_fn in_callback = nullptr) override;
    bool start_hide(callback_fn in_callback = nullptr) override;
    void set_info(const position& in_show_from, const position& in_show_to, const position& in_hide_from,
                  const position& in_hide_to);

private:
    void slide(const position& in_from, const position& in_to, rt::transition in_transition, callback_fn in_callback);

    std::weak_ptr<rt::display_object> target_;
    position show_from_, show_to_, hide_from_, hide_to_;
    rt::transition show_transition_;
    rt::transition hide_transition_;
};

}  // namespace ui::tween
