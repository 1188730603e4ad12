#include "ui/tween/tween_scale_brief.h"

#include "logic/util/util.h"
#include "runtime/anim/tween.h"
#include "runtime/display/tween_props.h"

namespace ui::tween {

namespace {

// The pop tween of one object; it holds the object weakly.
std::shared_ptr<rt::tween> pop(const std::shared_ptr<rt::display_object>& in_obj, double in_duration, double in_delay,
                               double in_end_scale, tween_scale_brief::callback_fn in_callback) {
    std::shared_ptr<rt::tween> t = rt::tween_node(in_obj, in_duration, rt::transition::ease_out_back);
    t->set_delay_sec(in_delay)
        .animate(rt::props::scale_x(in_obj), in_end_scale)
        .animate(rt::props::scale_y(in_obj), in_end_scale);
    if (in_callback) {
        std::weak_ptr<rt::display_object> weak_obj = in_obj;
        t->on_complete([weak_obj, callback = std::move(in_callback)] {
            auto obj = weak_obj.lock();
            if (obj && !obj->is_disposed()) callback(obj);
        });
    }
    return t;
}

void prepare(rt::display_object& io_obj, bool in_need_init_obj) {
    io_obj.set_visible(true);
    if (in_need_init_obj) io_obj.set_scale(1);
}

}  // namespace

bool tween_scale_brief::play_tween(const std::shared_ptr<rt::display_object>& in_obj, double in_duration,
                                   double in_delay, double in_start_scale, double in_end_scale, bool in_need_init_obj,
                                   callback_fn in_callback) {
    if (!in_obj) return false;
    prepare(*in_obj, in_need_init_obj);
    const double x = in_obj->x(), y = in_obj->y(), width = in_obj->width(), height = in_obj->height();
    const double scale_x = in_obj->scale_x(), scale_y = in_obj->scale_y();
    in_obj->set_scale(in_start_scale);
    std::shared_ptr<rt::tween> t = pop(in_obj, in_duration, in_delay, in_end_scale, std::move(in_callback));
    std::weak_ptr<rt::display_object> weak_obj = in_obj;
    t->on_update([weak_obj, x, y, width, height, scale_x, scale_y] {
        if (auto obj = weak_obj.lock()) logic::util::util::set_center(obj.get(), x, y, width, height, scale_x, scale_y);
    });
    return true;
}

bool tween_scale_brief::play_tween_pos(const std::shared_ptr<rt::display_object>& in_obj, double in_duration,
                                       double in_delay, double in_start_x, double in_start_y, double in_end_x,
                                       double in_end_y, double in_start_scale, double in_end_scale,
                                       bool in_need_init_obj, callback_fn in_callback) {
    if (!in_obj) return false;
    prepare(*in_obj, in_need_init_obj);
    in_obj->set_scale(in_start_scale);
    in_obj->set_position(in_start_x, in_start_y);
    pop(in_obj, in_duration, in_delay, in_end_scale, std::move(in_callback))
        ->animate(rt::props::x(in_obj), in_end_x)
        .animate(rt::props::y(in_obj), in_end_y);
    return true;
}

bool tween_scale_brief::play_tween_queue(const object_list* in_objs, double in_duration, double in_delay,
                                         double in_delay_interval, double in_start_scale, double in_end_scale,
                                         callback_fn in_callback) {
    if (!in_objs) return false;
    double delay = in_delay;
    for (const std::shared_ptr<rt::display_object>& obj : *in_objs) {
        if (!obj) continue;
        play_tween(obj, in_duration, delay, in_start_scale, in_end_scale, true, in_callback);
        delay += in_delay_interval;
    }
    return true;
}

}  // namespace ui::tween
