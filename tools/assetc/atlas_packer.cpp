/*
 * Finds a sheet size by trial: the candidate sheets are sorted by area and each is packed from
 * scratch until one takes every texture. Textures are inserted from large to small, but their
 * places are stored under the index they were given, which callers rely on to match them to
 * pictures. The padding is counted alike in the area sum, the bin and each insertion, so these
 * must change together.
 */
#include "atlas_packer.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace assetc {

bool atlas_packer::try_sheet(int in_width, int in_height, const std::vector<pack_rect>& in_sizes,
                             const std::vector<std::size_t>& in_order, std::vector<pack_rect>& out_places) {
    // Each texture claims its size plus the gap on its right and bottom; the
    // bin is widened by one gap so a texture may still touch the sheet's edge.
    max_rects_packer bin(in_width + PADDING, in_height + PADDING);
    out_places.assign(in_sizes.size(), {});
    for (std::size_t index : in_order) {
        pack_rect place;
        if (!bin.insert(in_sizes[index].width + PADDING, in_sizes[index].height + PADDING, place)) return false;
        out_places[index] = {place.x, place.y, in_sizes[index].width, in_sizes[index].height};
    }
    return true;
}

bool atlas_packer::pack(const std::string& in_atlas, const std::vector<pack_rect>& in_sizes, sheet_layout& out_layout,
                        std::string& out_error) {
    // Each texture counts with its gap, to be comparable with the widened bin below.
    long long area = 0;
    for (const pack_rect& size : in_sizes) {
        if (size.width <= 0 || size.height <= 0 || size.width > MAX_SIDE || size.height > MAX_SIDE) {
            out_error = "atlas '" + in_atlas + "' does not fit in " + std::to_string(MAX_SIDE) + "x" +
                        std::to_string(MAX_SIDE) + ": a texture is " + std::to_string(size.width) + "x" +
                        std::to_string(size.height);
            return false;
        }
        area += static_cast<long long>(size.width + PADDING) * (size.height + PADDING);
    }

    // Big textures first: they are the hardest to place once space is cut up.
    std::vector<std::size_t> order(in_sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // The longer side decides first, so 100x10 goes before 60x60 despite its smaller area. Full
    // ties keep the given order, which keeps the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int side_a = std::max(in_sizes[a].width, in_sizes[a].height);
        const int side_b = std::max(in_sizes[b].width, in_sizes[b].height);
        if (side_a != side_b) return side_a > side_b;
        return in_sizes[a].width * in_sizes[a].height > in_sizes[b].width * in_sizes[b].height;
    });

    std::vector<std::pair<int, int>> sheets;
    for (int w = MIN_SIDE; w <= MAX_SIDE; w *= 2)
        for (int h = MIN_SIDE; h <= MAX_SIDE; h *= 2) sheets.emplace_back(w, h);
    // Smallest area first; of equal areas the squarer sheet.
    std::stable_sort(sheets.begin(), sheets.end(), [](const auto& a, const auto& b) {
        // 64x64 and 32x128 both cover 4096 pixels, and 64x64 is tried first because its longer
        // side is shorter.
        const long long area_a = static_cast<long long>(a.first) * a.second;
        const long long area_b = static_cast<long long>(b.first) * b.second;
        if (area_a != area_b) return area_a < area_b;
        return std::max(a.first, a.second) < std::max(b.first, b.second);
    });

    for (const auto& [w, h] : sheets) {
        // Skips sheets that are too small by area alone. Ten 30x30 textures claim 10 * 32 * 32 =
        // 10240, so 64x128 (66 * 130 = 8580) is passed over and 128x128 (16900) is tried. An empty
        // list passes at once and gets a 16x16 sheet.
        if (static_cast<long long>(w + PADDING) * (h + PADDING) < area) continue;
        std::vector<pack_rect> places;
        if (!try_sheet(w, h, in_sizes, order, places)) continue;
        out_layout = {w, h, std::move(places)};
        return true;
    }
    out_error = "atlas '" + in_atlas + "' does not fit in " + std::to_string(MAX_SIDE) + "x" +
                std::to_string(MAX_SIDE) + " (" + std::to_string(in_sizes.size()) + " textures)";
    return false;
}

}  // namespace assetc
