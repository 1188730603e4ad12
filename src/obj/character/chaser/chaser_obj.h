#pragma once
// The chaser's figure: its body picture with two pairs of eyes, the normal
// ones and the eating ones, of which at most one shows. Built when it is
// first added to the display tree.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"

namespace obj::character::chaser {

class chaser_eye;

class chaser_obj : public rt::container {
public:
    chaser_obj();
    ~chaser_obj() override;

    // False when the normal eyes already show; otherwise they show and the
    // eating eyes hide.
    bool set_normal_eye();
    bool set_eat_eye();
    // False when no eyes show; otherwise they hide and none are current.
    bool reset();
    // Releases the body picture and both pairs; true.
    bool clear();
    // The body picture's size (its texture doubled); 0 before it exists.
    double img_width() const;
    double img_height() const;

private:
    void init();
    bool set_eye(const std::shared_ptr<chaser_eye>& in_eye);

    std::shared_ptr<rt::image> img_;
    std::shared_ptr<chaser_eye> eye_noraml_;
    std::shared_ptr<chaser_eye> eye_eat_;
    std::shared_ptr<chaser_eye> current_eye_;
    rt::subscription added_listener_;
};

}  // namespace obj::character::chaser
