#pragma once
// The rim a light caption wears on a lit button face, as the labels drawn
// into the art wear theirs: the face's own colour, deepened, round every
// glyph, so that white reads on a sky-blue, green or orange face alike. A
// dark caption needs none and loses a rim it had.
#include <cstdint>
#include <memory>

#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::util::gpu::caption_rim {

// Design units wide.
inline constexpr double WIDTH = 2;
// The rim of a caption over a picture of many colours: the game's warm dark.
inline constexpr std::uint32_t WARM_DARK = 0x4A2C1A;

// The rim colour for a caption on that face: the colour at its middle at
// four tenths of its strength, or the game's warm dark when the face's
// pixels are not kept (a compressed GPU texture).
std::uint32_t colour_for(const std::shared_ptr<rt::texture>& in_face);
// Gives the caption a rim of in_rim when its colour is light, none when dark.
void apply(rt::text_field& io_caption, std::uint32_t in_rim);

}  // namespace ui::util::gpu::caption_rim
