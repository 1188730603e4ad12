#pragma once
// Copies of picture regions passed through colour matrices, so a filtered
// picture draws as an ordinary texture and filters need no off-screen pass.
// The tint is baked in first, as the filters see the tinted picture; nested
// filters apply one after the other, innermost first, each clamping to the
// 0..1 range as a pass of its own would. An entry goes when its source is destroyed or its pixels are
// replaced, or once it has gone unused for a while.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "runtime/core/liveness.h"
#include "runtime/render/color_matrix.h"
#include "runtime/render/geometry.h"
#include "runtime/render/texture_source.h"

namespace rt {

class filtered_copy_cache {
public:
    filtered_copy_cache();
    ~filtered_copy_cache();
    filtered_copy_cache(const filtered_copy_cache&) = delete;
    filtered_copy_cache& operator=(const filtered_copy_cache&) = delete;

    struct copy {
        texture_source* texture = nullptr;  // null when the region holds no pixel
        rect uv_px;                         // the asked region, in the copy's pixels
    };
    // The filtered copy of a region (source pixels) of a source, under the
    // filters given outermost first; in_chain_hash identifies that list.
    copy get(texture_source& in_source, const rect& in_region_px, std::span<const color_matrix> in_outer_first,
             std::uint64_t in_chain_hash, std::uint32_t in_tint_rgb);
    // Ends a frame: drops entries unused for UNUSED_FRAMES frames.
    void end_frame();
    std::size_t size() const { return entries_.size(); }

    static constexpr std::uint64_t UNUSED_FRAMES = 120;

private:
    struct key {
        std::uint64_t source_id, source_version, chain_hash;
        int x, y, w, h;
        std::uint32_t tint;
        bool operator==(const key&) const = default;
    };
    struct key_hash {
        std::size_t operator()(const key& in_key) const;
    };
    struct entry {
        std::unique_ptr<texture_source> copy;
        std::uint64_t last_used_frame = 0;
    };

    // Leaves a handle in the source whose release tells this cache the pixels went.
    void watch(texture_source& in_source);
    void forget_source(std::uint64_t in_source_id);

    std::unordered_map<key, entry, key_hash> entries_;
    // Sources holding this cache's handle; each is alive until its handle's release runs.
    std::unordered_map<std::uint64_t, texture_source*> watched_;
    std::uint64_t handle_key_;
    std::uint64_t frame_ = 0;
    liveness alive_;
};

}  // namespace rt
