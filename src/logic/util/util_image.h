#pragma once
// The grey filter that marks locked or unavailable things: every colour
// channel becomes 0.2225 red + 0.7169 green + 0.0606 blue, alpha stays.
#include <memory>

#include "runtime/display/color_matrix_filter.h"
#include "runtime/display/display_object.h"

namespace logic::util {

class util_image {
public:
    // Makes the grey filter the picture's only filter; false for none.
    static bool set_gray_filter(const std::shared_ptr<rt::display_object>& in_bitmap);
    // A new grey filter for an object of the GPU display tree.
    static std::shared_ptr<rt::color_matrix_filter> make_gray_filter_gpu();
};

}  // namespace logic::util
