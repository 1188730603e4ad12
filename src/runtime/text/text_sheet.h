#pragma once
// One picture that several labels put their pictures in, so that labels
// drawn one after another batch into one draw call (each label alone would
// be a texture of its own). A place is the first spot, top to bottom then
// left to right, two pixels clear of every place in use, so a place given
// back is free for any label at once, together with the free room around
// it: labels redrawn at growing sizes (a popup popping in) move into the
// room their former pictures left instead of filling the sheet. A label
// drawn again at the size it had keeps its place. A label that finds the
// sheet full keeps a picture of its own. The sides are powers of two, so a
// place's texture coordinates are exact and the label's texels land where
// its own picture's would.
#include <memory>
#include <optional>
#include <vector>

#include "runtime/render/bitmap.h"
#include "runtime/render/geometry.h"
#include "runtime/render/texture_source.h"

namespace rt {

class text_sheet {
public:
    static constexpr int DEFAULT_SIDE = 512;
    static constexpr int GAP = 2;

    // Sides that are not powers of two are taken as DEFAULT_SIDE.
    explicit text_sheet(int in_width = DEFAULT_SIDE, int in_height = DEFAULT_SIDE);

    // Copies the pixels into the sheet, at in_place when they have its
    // size, else at a place that fits (in_place is then given back); the
    // place, or nothing when none is left.
    std::optional<rect> place(const bitmap& in_pixels, const std::optional<rect>& in_place = {});
    // Gives a place back.
    void release(const rect& in_place);
    const std::shared_ptr<texture_source>& source() const { return source_; }

private:
    std::optional<rect> take(int in_w, int in_h);
    bool is_free(int in_x, int in_y, int in_w, int in_h) const;

    std::shared_ptr<texture_source> source_;
    std::vector<rect> taken_;
};

}  // namespace rt
