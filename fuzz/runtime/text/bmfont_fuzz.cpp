// BMFont descriptions, read as the embedded bitmap fonts are, then a line
// of digits and letters measured and drawn in the font at two sizes, as a
// text field does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/text/bitmap_font.h"
#include "support/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size) {
    kolu_fuzz::fuzz_env::get();
    auto sheet = rt::texture::from_bitmap(rt::bitmap(64, 64, 0xFFFFFFFF));
    std::string error;
    const auto font = rt::bitmap_font::parse(sheet, std::string(kolu_fuzz::as_text(in_data, in_size)), error);
    if (!font) return 0;
    rt::bitmap target(64, 32);
    for (double pixels : {font->size(), 13.0}) {
        auto sized = font->at_size(pixels);
        double pen = 0;
        const double baseline = sized->ascent();
        sized->line_height();
        for (char32_t code_point : U"0123456789 Kolu,+") {
            if (!sized->has_glyph(code_point)) continue;
            rt::glyph_quad quad;
            sized->place_glyph(code_point, pen, baseline, quad);
            sized->draw_glyph(code_point, target, pen, baseline);
            pen += sized->advance(code_point);
        }
    }
    return 0;
}
