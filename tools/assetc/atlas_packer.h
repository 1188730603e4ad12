#pragma once
// Lays the (trimmed) textures of one atlas out on the smallest power-of-two
// sheet that holds them all, with a gap between neighbours so that filtering
// never bleeds one texture into the next.
#include "max_rects_packer.h"

#include <string>
#include <vector>

namespace assetc {

struct sheet_layout {
    int width = 0;
    int height = 0;
    // One place per requested size, in the order the sizes were given.
    std::vector<pack_rect> places;
};

class atlas_packer {
public:
    static constexpr int PADDING = 2;
    static constexpr int MAX_SIDE = 2048;
    static constexpr int MIN_SIDE = 16;

    // False with a reason naming the atlas when the textures do not fit on
    // one MAX_SIDE × MAX_SIDE sheet.
    static bool pack(const std::string& in_atlas, const std::vector<pack_rect>& in_sizes, sheet_layout& out_layout,
                     std::string& out_error);

private:
    static bool try_sheet(int in_width, int in_height, const std::vector<pack_rect>& in_sizes,
                          const std::vector<std::size_t>& in_order, std::vector<pack_rect>& out_places);
};

}  // namespace assetc
