/*
 * Keeps faces in search order and picks the first that holds a glyph; some are borrowed, others
 * owned by the chain.
 */
#include "runtime/text/font_chain.h"

#include <algorithm>

namespace rt {

void font_chain::add(sized_font* in_font) {
    if (in_font && std::find(fonts_.begin(), fonts_.end(), in_font) == fonts_.end()) fonts_.push_back(in_font);
}

void font_chain::add_owned(std::unique_ptr<sized_font> in_font, std::shared_ptr<const bitmap_font> in_keep) {
    if (!in_font) return;
    // The raw pointer stays valid when owned_ grows, since only the unique_ptr moves, not the
    // font.
    fonts_.push_back(in_font.get());
    owned_.push_back(std::move(in_font));
    kept_.push_back(std::move(in_keep));
}

sized_font* font_chain::for_glyph(char32_t in_cp) const {
    for (sized_font* f : fonts_)
        if (f->has_glyph(in_cp)) return f;
    return primary();
}

}  // namespace rt
