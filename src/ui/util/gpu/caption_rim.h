#pragma once
// The rim a light caption wears on a lit face, as the labels drawn into the
// art wear theirs: the face's own colour, deepened, round every glyph, so
// that white reads on a sky-blue, green or orange button and a light blue
// on a lit navy card alike. A caption darker than its face needs none and
// loses a rim it had.
#include <cstdint>
#include <memory>

#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::util::gpu::caption_rim {

// Design units wide.
inline constexpr double WIDTH = 2;

// What a caption stands on: the rim it would wear there and how light the
// face is (relative luminance, 0 black to 1 white).
struct face {
    std::uint32_t rim = 0x4A2C1A;
    double luminance = 0.45;
};
// A picture of many colours (a card's picture) or a face whose pixels are
// not kept (a compressed GPU texture): the game's warm dark rim for any
// light caption.
inline constexpr face OVER_PICTURE{};

// The face at the middle of that texture, its colour at four tenths of its
// strength as the rim; OVER_PICTURE when its pixels are not kept.
face face_of(const std::shared_ptr<rt::texture>& in_texture);
// Gives the caption the face's rim when it is lighter than the face, none
// when darker.
void apply(rt::text_field& io_caption, const face& in_face);

}  // namespace ui::util::gpu::caption_rim
