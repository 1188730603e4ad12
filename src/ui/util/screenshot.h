#pragma once
// Captures the screen into a picture and writes pictures as JPEG files
// (quality 100) into the cache directory, replacing a file of the same
// name. The share takes its picture this way. A capture rectangle is valid
// when x and y are 0 or more and the width and height more than 0; any
// other (the defaults included) means the whole screen. Holds no state.
#include <cstdint>
#include <string>

#include "runtime/render/bitmap.h"

namespace ui::util {

class screenshot {
public:
    static constexpr const char* FILE_EXTENSION = ".jpg";
    static constexpr int JPEG_QUALITY = 100;
    static constexpr std::uint32_t BACKGROUND_RGB = 0xFFFFFF;
    static constexpr std::uint32_t BACKGROUND_RGBA = 0xFFFFFFFF;

    // The classic display list drawn over opaque white, at the stage's size
    // in pixels; a valid rectangle (pixels) limits the drawing and leaves
    // the rest white. Empty without a running application.
    static rt::bitmap take_screenshot(double in_x = -1, double in_y = -1, double in_width = -1,
                                      double in_height = -1);
    // The GPU tree drawn now at device resolution; a valid rectangle, given
    // in design units and multiplied by in_ratio, is copied out into a
    // picture of its scaled size. Empty when nothing can be drawn.
    static rt::bitmap take_screenshot_gpu(double in_ratio, double in_x = -1, double in_y = -1, double in_width = -1,
                                          double in_height = -1);
    // Writes the picture as <cache>/<name>.jpg; true only once the file is
    // written. False for an empty picture, a name that is no plain file
    // name, or a write that fails.
    static bool save_bitmap_to_file(const rt::bitmap& in_bitmap, const std::string& in_name);
    static bool take_screenshot_to_file(const std::string& in_name, double in_x = -1, double in_y = -1,
                                        double in_width = -1, double in_height = -1);
    static bool take_screenshot_to_file_gpu(const std::string& in_name, double in_ratio, double in_x = -1,
                                            double in_y = -1, double in_width = -1, double in_height = -1);

    static bool is_valid_rect(double in_x, double in_y, double in_width, double in_height);
};

}  // namespace ui::util
