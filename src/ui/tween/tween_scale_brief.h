#pragma once
// Brief pop-in scales with a back overshoot, each a fire-and-forget tween
// of its own object, optionally staggered over a row of objects (buttons
// and icons appearing one after another). The tweens die with their
// objects: a disposed or destroyed object gets no more frames or callback.
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/display_object.h"

namespace ui::tween {

class tween_scale_brief {
public:
    using callback_fn = std::function<void(const std::shared_ptr<rt::display_object>&)>;
    using object_list = std::vector<std::shared_ptr<rt::display_object>>;

    // Scales the object from start_scale to end_scale after in_delay
    // seconds, centred on its box as it is now; false for a null object.
    static bool play_tween(const std::shared_ptr<rt::display_object>& in_obj, double in_duration, double in_delay,
                           double in_start_scale, double in_end_scale, bool in_need_init_obj,
                           callback_fn in_callback = nullptr);
    // The same while moving the object between two points, not centred.
    static bool play_tween_pos(const std::shared_ptr<rt::display_object>& in_obj, double in_duration, double in_delay,
                               double in_start_x, double in_start_y, double in_end_x, double in_end_y,
                               double in_start_scale, double in_end_scale, bool in_need_init_obj,
                               callback_fn in_callback = nullptr);
    // play_tween on every object present, each in_delay_interval after the
    // one before; null entries take no slot. The callback runs once per
    // object. False for a null list.
    static bool play_tween_queue(const object_list* in_objs, double in_duration, double in_delay,
                                 double in_delay_interval, double in_start_scale, double in_end_scale,
                                 callback_fn in_callback = nullptr);
};

}  // namespace ui::tween
