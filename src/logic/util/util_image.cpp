#include "logic/util/util_image.h"

namespace logic::util {

bool util_image::set_gray_filter(const std::shared_ptr<rt::display_object>& in_bitmap) {
    if (!in_bitmap) return false;
    in_bitmap->set_filter(make_gray_filter_gpu());
    return true;
}

std::shared_ptr<rt::color_matrix_filter> util_image::make_gray_filter_gpu() {
    // The runtime's grey is this very matrix (its disabled buttons use it too).
    return std::make_shared<rt::color_matrix_filter>(rt::color_matrix::grey());
}

}  // namespace logic::util
