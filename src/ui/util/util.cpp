/*
 * Puts pictures into clips, masks clips and releases pictures, and forwards scaling, position and
 * resolution work to gpu::util so both display lists share one set of formulas. set_picture and
 * set_mask catch standard exceptions and trace them under their own tag, so callers see a result
 * rather than a throw.
 */
#include "ui/util/util.h"

#include <exception>
#include <stdexcept>

#include "common_lib/file_loader/file_loader.h"
#include "logic/log/log.h"
#include "runtime/render/bitmap.h"
#include "ui/util/gpu/util.h"

namespace ui::util {

namespace {

void trace_error(const char* in_tag, const std::exception& in_error) {
    logic::log::log::getInstance().print_trace(in_tag, std::string("error : ") + in_error.what());
}

}  // namespace

std::shared_ptr<rt::image> util::set_picture(const std::shared_ptr<rt::container>& in_clip,
                                             const std::shared_ptr<rt::image>& in_picture,
                                             const std::shared_ptr<rt::image>& in_previous, double in_width,
                                             double in_height) {
    if (!in_clip || !in_picture) return nullptr;
    try {
        // The previous picture goes out before the new one is sized and added. An exception skips
        // the remaining steps but not the return, so a non-null result does not prove that the
        // picture is in the clip.
        if (in_previous) in_clip->remove_child(in_previous.get());
        // Zero means keep the picture's own width; the height follows the same rule.
        if (0 != in_width) in_picture->set_width(in_width);
        if (0 != in_height) in_picture->set_height(in_height);
        in_clip->add_child(in_picture);
    } catch (const std::exception& e) {
        trace_error(TAG_SET_PICTURE, e);
    }
    return in_picture;
}

std::shared_ptr<rt::image> util::set_mask(const std::shared_ptr<rt::container>& in_clip) {
    // An existing clip rectangle is the sign that the clip is already masked, so a second call
    // returns null and leaves the first mask alone.
    if (!in_clip || in_clip->clip_rect()) return nullptr;
    try {
        // The cast drops fractions: 120.9 becomes 120, and 0.5 becomes 0, which the size check
        // below rejects.
        const int width = static_cast<int>(in_clip->width());
        const int height = static_cast<int>(in_clip->height());
        // Thrown only to reach the catch below, which traces the reason and returns null.
        if (width <= 0 || height <= 0) throw std::invalid_argument("the clip has no size to mask");
        auto mask = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(width, height, MASK_RGBA)));
        mask->set_position(in_clip->x(), in_clip->y());
        // Our display tree masks by clipping to a rectangle of the clip's own
        // space; the mask picture marks that rectangle and is never drawn.
        mask->set_visible(false);
        mask->set_touchable(false);
        // The measured size includes the clip's scale, so it is divided out again: a width of 200
        // at scale 2 gives a rectangle 100 wide.
        in_clip->set_clip_rect(rt::rect{0, 0, width / in_clip->scale_x(), height / in_clip->scale_y()});
        // A clip without a parent is still clipped; its mask picture is returned unattached.
        if (in_clip->parent()) in_clip->parent()->add_child(mask);
        return mask;
    } catch (const std::exception& e) {
        trace_error(TAG_SET_MASK, e);
        return nullptr;
    }
}

bool util::set_origin_scale(rt::display_object* in_object, double in_target_ratio) {
    return gpu::util::set_origin_scale(in_object, in_target_ratio);
}

bool util::set_origin_scale2(rt::display_object* in_object) { return gpu::util::set_origin_scale2(in_object); }

bool util::set_origin_scale3(rt::display_object* in_object) { return gpu::util::set_origin_scale3(in_object); }

double util::convert_pos_using_ratio(double in_length, double in_target_ratio) {
    return gpu::util::convert_pos_using_ratio(in_length, in_target_ratio);
}

double util::convert_pos_using_ratio2(double in_length) { return gpu::util::convert_pos_using_ratio2(in_length); }

double util::convert_pos_using_ratio3(double in_length) { return gpu::util::convert_pos_using_ratio3(in_length); }

double util::get_proper_resolution() { return gpu::util::get_proper_resolution(); }

std::shared_ptr<rt::image> util::clear_bitmap(const std::shared_ptr<rt::image>& in_picture,
                                              const std::string& in_img_url, bool in_is_dispose_bitmap_data) {
    if (!in_picture) return nullptr;
    if (!in_img_url.empty()) common_lib::file_loader::file_loader::getInstance().dispose_img(in_img_url);
    if (in_is_dispose_bitmap_data && in_picture->get_texture()) {
        in_picture->get_texture()->dispose();
        // The reference is dropped after dispose(), so the picture does not keep a texture whose
        // pixels are gone.
        in_picture->set_texture(nullptr);
    }
    in_picture->remove_from_parent();
    return nullptr;
}

// The position is added to, not reset, so a caller who wants the plain root position passes one
// that starts at zero.
void util::get_root_pos(const rt::display_object* in_object, logic::util::position& io_position) {
    gpu::util::get_root_pos(in_object, io_position);
}

}  // namespace ui::util
