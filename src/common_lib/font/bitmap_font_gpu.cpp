/*
 * Builds two bitmap fonts from sheet and descriptor bytes held in the program, and keeps them for
 * later calls. The two getters differ just in the member and the pair of embedded names they pass
 * to provide(), which decodes the sheet, wraps it in a texture and parses the descriptor against
 * it. A failed build leaves the member null, so the next request starts again from the embedded
 * bytes.
 */
#include "common_lib/font/bitmap_font_gpu.h"

#include <memory>
#include <span>
#include <string>

#include "common_lib/owner/owners.h"
#include "embedded/embedded_data.h"
#include "logic/log/log.h"
#include "runtime/display/texture.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/fonts.h"

namespace common_lib::font {

bitmap_font_gpu& bitmap_font_gpu::getInstance() {
    return common_lib::owner::application().get<bitmap_font_gpu>(
        [] { return std::unique_ptr<bitmap_font_gpu>(new bitmap_font_gpu()); });
}

std::shared_ptr<rt::bitmap_font> bitmap_font_gpu::get_font() {
    return provide(font_, "texture_font_arial", "texture_font_arial_xml");
}

std::shared_ptr<rt::bitmap_font> bitmap_font_gpu::get_number_font() {
    return provide(font_number_, "texture_font_number", "texture_font_number_xml");
}

std::shared_ptr<rt::bitmap_font> bitmap_font_gpu::provide(std::shared_ptr<rt::bitmap_font>& io_font,
                                                          const char* in_sheet, const char* in_descriptor) {
    if (!io_font) {
        const std::span<const std::uint8_t> sheet = rt::embedded::lookup(in_sheet);
        rt::bitmap pixels = rt::bitmap::decode(sheet.data(), sheet.size());
        // A sheet that decodes to nothing ends here with no trace line, unlike a descriptor that
        // fails to parse.
        if (pixels.empty()) return nullptr;
        // The texture takes the pixels over; no second copy stays behind.
        std::shared_ptr<rt::texture> texture = rt::texture::from_bitmap(std::move(pixels));
        const std::span<const std::uint8_t> descriptor = rt::embedded::lookup(in_descriptor);
        std::string error;
        io_font = rt::bitmap_font::parse(texture, std::string(descriptor.begin(), descriptor.end()), error);
        if (!io_font) {
            logic::log::log::getInstance().print_trace(TAG, std::string(in_descriptor) + " : " + error);
            return nullptr;
        }
    }
    // Outside the block above, so a font kept from an earlier call is registered again with the
    // current rt::fonts.
    rt::fonts::current().register_bitmap_font(io_font);
    return io_font;
}

}  // namespace common_lib::font
