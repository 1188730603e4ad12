#pragma once
// Places rectangles into one bin with the max-rects method (best short side
// fit): it keeps every maximal free rectangle, so little space is lost
// between textures of very different shapes.
#include <vector>

namespace assetc {

struct pack_rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class max_rects_packer {
public:
    max_rects_packer(int in_width, int in_height);

    // Finds room for a rectangle of that size; false when none is left.
    bool insert(int in_width, int in_height, pack_rect& out_place);

private:
    void split_free_rects(const pack_rect& in_used);
    void prune_free_rects();

    std::vector<pack_rect> free_;
};

}  // namespace assetc
