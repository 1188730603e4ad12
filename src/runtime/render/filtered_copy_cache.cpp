/*
 * Makes and keeps filtered copies of source regions, each as a texture of its own. get rounds the
 * region out to whole pixels, looks it up by source, version, filter chain, rectangle and tint,
 * and on a miss crops, tints and filters the pixels. watch ties the entries to their source, so
 * that a released handle leads to forget_source, while end_frame ages out what get has not
 * touched.
 */
#include "runtime/render/filtered_copy_cache.h"

#include <algorithm>
#include <cmath>

namespace rt {

filtered_copy_cache::filtered_copy_cache() : handle_key_(texture_source::new_handle_key()) {}

filtered_copy_cache::~filtered_copy_cache() {
    alive_.end();  // the releases below must not call back into this cache
    // A release that reached forget_source would erase from watched_ while this loop walks it.
    for (auto& [id, source] : watched_) source->drop_handle(handle_key_);
}

std::size_t filtered_copy_cache::key_hash::operator()(const key& in_key) const {
    std::uint64_t h = in_key.chain_hash;
    auto mix = [&h](std::uint64_t in_v) { h = (h ^ in_v) * 1099511628211ull; };
    mix(in_key.source_id);
    mix(in_key.source_version);
    // Going through uint32_t keeps a negative y from spreading its sign bits over x.
    mix((std::uint64_t(std::uint32_t(in_key.x)) << 32) | std::uint32_t(in_key.y));
    mix((std::uint64_t(std::uint32_t(in_key.w)) << 32) | std::uint32_t(in_key.h));
    mix(in_key.tint);
    return static_cast<std::size_t>(h);
}

filtered_copy_cache::copy filtered_copy_cache::get(texture_source& in_source, const rect& in_region_px,
                                                   std::span<const color_matrix> in_outer_first,
                                                   std::uint64_t in_chain_hash, std::uint32_t in_tint_rgb) {
    // Whole pixels covering the region, inside the source.
    const int x0 = std::max(0, static_cast<int>(std::floor(in_region_px.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(in_region_px.y)));
    const int x1 = std::min(in_source.width(), static_cast<int>(std::ceil(in_region_px.right())));
    const int y1 = std::min(in_source.height(), static_cast<int>(std::ceil(in_region_px.bottom())));
    if (x1 <= x0 || y1 <= y0) return {};
    // The region relative to the copy's corner: x = 10.25 and width = 4.5 give columns 10 to 14
    // and a uv x of 0.25, so fractions survive the rounding out.
    const rect uv{in_region_px.x - x0, in_region_px.y - y0, in_region_px.width, in_region_px.height};

    key k{in_source.id(), in_source.version(), in_chain_hash, x0, y0, x1 - x0, y1 - y0, in_tint_rgb & 0xFFFFFF};
    if (auto it = entries_.find(k); it != entries_.end()) {
        it->second.last_used_frame = frame_;
        return {it->second.copy.get(), uv};
    }

    bitmap pixels = in_source.pixels().crop(x0, y0, k.w, k.h);
    const int tint[3] = {int(k.tint >> 16), int((k.tint >> 8) & 0xFF), int(k.tint & 0xFF)};
    const bool tinted = k.tint != 0xFFFFFF;
    std::uint8_t* p = pixels.data();
    for (std::size_t i = 0, n = pixels.byte_size(); i < n; i += 4) {
        // Adding 127 rounds to the nearest value; a tint of 255 leaves a channel unchanged.
        if (tinted)
            for (int c = 0; c < 3; ++c) p[i + c] = static_cast<std::uint8_t>((p[i + c] * tint[c] + 127) / 255);
        // The span runs outermost first, so it is walked backwards to apply the innermost filter
        // first.
        for (auto m = in_outer_first.rbegin(); m != in_outer_first.rend(); ++m) m->apply(p + i);
    }
    watch(in_source);
    entry& e = entries_[k];
    e.copy = std::make_unique<texture_source>(std::move(pixels));
    e.last_used_frame = frame_;
    return {e.copy.get(), uv};
}

void filtered_copy_cache::end_frame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& in_item) { return frame_ - in_item.second.last_used_frame > UNUSED_FRAMES; });
}

void filtered_copy_cache::watch(texture_source& in_source) {
    // One handle per source serves all its entries; forget_source removes the id, so the next miss
    // leaves a new handle.
    if (watched_.contains(in_source.id())) return;
    texture_source::backend_handle h;
    h.handle = this;  // never dereferenced; the release needs a non-null handle to run
    h.version = in_source.version();
    // The source may outlive this cache, so alive is tested before this is used.
    h.release = [this, alive = alive_.watch(), id = in_source.id()](void*) {
        if (alive) forget_source(id);
    };
    in_source.set_handle(handle_key_, std::move(h));
    watched_[in_source.id()] = &in_source;
}

void filtered_copy_cache::forget_source(std::uint64_t in_source_id) {
    watched_.erase(in_source_id);
    std::erase_if(entries_, [in_source_id](const auto& in_item) { return in_item.first.source_id == in_source_id; });
}

}  // namespace rt
