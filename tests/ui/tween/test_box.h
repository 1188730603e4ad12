#pragma once
// A plain node with a fixed content box, standing in for a button or a
// picture in the tween tests.
#include <memory>

#include "runtime/display/display_object.h"

namespace ui::tween::testing {

class test_box : public rt::display_object {
public:
    test_box(double in_width, double in_height) : width_(in_width), height_(in_height) {}

    static std::shared_ptr<test_box> make(double in_x, double in_y, double in_width, double in_height) {
        auto box = std::make_shared<test_box>(in_width, in_height);
        box->set_position(in_x, in_y);
        return box;
    }

    rt::rect local_bounds() const override { return {0, 0, width_, height_}; }

private:
    double width_;
    double height_;
};

}  // namespace ui::tween::testing
