#pragma once
// One picture that several labels put their pictures in, so that labels
// drawn one after another batch into one draw call (each label alone would
// be a texture of its own). Places are handed out along shelves, two pixels
// apart; a label drawn again at the size it had keeps its place, one drawn
// at another size (a button's bounce) gives its place back and takes one
// that fits, a freed one first. A label that finds the sheet full keeps a
// picture of its own. The sides are powers of two, so a place's texture
// coordinates are exact and the label's texels land where its own
// picture's would.
#include <map>
#include <memory>
#include <optional>
#include <utility>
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

    bitmap pixels_;
    std::shared_ptr<texture_source> source_;
    int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
    // What each place in use was cut from (by its corner), and the cuts given back.
    std::map<std::pair<int, int>, rect> taken_;
    std::vector<rect> free_;
};

}  // namespace rt
