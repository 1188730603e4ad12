#pragma once
// Helpers for objects of the classic display list, which is drawn above the
// GPU tree and holds the native text inputs and the classic popups:
// pictures put into clips, a rectangular mask, releasing a picture (with the
// cached pixels it came from), and the resolution conversions and root
// position of the GPU helpers for classic objects. Several GPU effects use
// its conversions, which work on plain numbers. Holds no state.
#include <cstdint>
#include <memory>
#include <string>

#include "logic/util/position.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace ui::util {

class util {
public:
    static constexpr const char* TAG_SET_PICTURE = "set_picture";
    static constexpr const char* TAG_SET_MASK = "set_mask";
    static constexpr std::uint32_t MASK_RGBA = 0xFFFFFFFF;

    // Puts the picture into the clip (taking the previous one out first) at
    // the given size when it is not 0; null when the clip or the picture is
    // null. An error on the way is traced and the picture still returned.
    static std::shared_ptr<rt::image> set_picture(const std::shared_ptr<rt::container>& in_clip,
                                                  const std::shared_ptr<rt::image>& in_picture,
                                                  const std::shared_ptr<rt::image>& in_previous = nullptr,
                                                  double in_width = 0, double in_height = 0);
    // Masks the clip with an opaque white picture of its size at its place,
    // added to the clip's parent; null when the clip is null, already has a
    // mask, or the mask cannot be made (traced).
    static std::shared_ptr<rt::image> set_mask(const std::shared_ptr<rt::container>& in_clip);

    static bool set_origin_scale(rt::display_object* in_object, double in_target_ratio);
    static bool set_origin_scale2(rt::display_object* in_object);
    static bool set_origin_scale3(rt::display_object* in_object);
    static double convert_pos_using_ratio(double in_length, double in_target_ratio);
    static double convert_pos_using_ratio2(double in_length);
    static double convert_pos_using_ratio3(double in_length);
    static double get_proper_resolution();

    // Drops the file loader's cached pixels of in_img_url when it is given,
    // disposes the picture's pixels with in_is_dispose_bitmap_data, and
    // takes the picture off its parent; null for the caller to store.
    static std::shared_ptr<rt::image> clear_bitmap(const std::shared_ptr<rt::image>& in_picture,
                                                   const std::string& in_img_url = "",
                                                   bool in_is_dispose_bitmap_data = false);

    // Adds the offsets of the object and its ancestors into the position.
    static void get_root_pos(const rt::display_object* in_object, logic::util::position& io_position);
};

}  // namespace ui::util
