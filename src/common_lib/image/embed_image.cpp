/*
 * Finds a picture's embedded bytes by name and decodes them anew on each call, keeping nothing
 * between calls.
 */
#include "common_lib/image/embed_image.h"

#include <span>

#include "embedded/embedded_data.h"

namespace common_lib::image {

rt::bitmap embed_image::get_bitmap(const std::string& in_name) {
    const std::span<const std::uint8_t> bytes = rt::embedded::lookup(in_name);
    if (bytes.empty()) return {};
    return rt::bitmap::decode(bytes.data(), bytes.size());
}

}  // namespace common_lib::image
