#pragma once
// The fonts one text draws with at one pixel size: the face it names first,
// then the fallback faces, so a glyph the named face lacks (Hangul in a
// Latin face, Chinese in a Korean one) comes from the next face that has it.
#include <memory>
#include <vector>

#include "runtime/text/sized_font.h"

namespace rt {

class bitmap_font;

class font_chain {
public:
    font_chain() = default;
    font_chain(font_chain&&) noexcept = default;
    font_chain& operator=(font_chain&&) noexcept = default;

    // Faces are tried in the order they are added; a face already in the chain is skipped.
    void add(sized_font* in_font);
    // A bitmap font scaled for this chain; the chain keeps it (and its font) alive.
    void add_owned(std::unique_ptr<sized_font> in_font, std::shared_ptr<const bitmap_font> in_keep);

    bool empty() const { return fonts_.empty(); }
    // The named face (or the default that stands in for it); null when no font is registered.
    sized_font* primary() const { return fonts_.empty() ? nullptr : fonts_.front(); }
    // The first face holding the glyph, else the primary face.
    sized_font* for_glyph(char32_t in_code_point) const;

private:
    std::vector<sized_font*> fonts_;
    std::vector<std::unique_ptr<sized_font>> owned_;
    std::vector<std::shared_ptr<const bitmap_font>> kept_;
};

}  // namespace rt
