#pragma once
// A texture: a region of a texture source, with an optional frame when the
// picture was trimmed (frame x, y <= 0 and the untrimmed size). Sub-texture
// views of a region share the source. Textures belong to their creator,
// which releases them with dispose().
#include <memory>
#include <optional>
#include <string>

#include "runtime/render/bitmap.h"
#include "runtime/render/geometry.h"
#include "runtime/render/texture_source.h"

namespace rt {

class texture {
public:
    texture(std::shared_ptr<texture_source> in_source, rect in_region, std::optional<rect> in_frame = {});

    // A texture owning a new source made from the pixels (no mipmaps).
    static std::shared_ptr<texture> from_bitmap(bitmap in_pixels);
    // Decodes a PNG or JPEG file at once; null when it cannot.
    static std::shared_ptr<texture> from_file(const std::string& in_path);
    // A view of a region of another texture, given in that texture's stored
    // (trimmed) pixels; the frame, when given, is relative to the region.
    static std::shared_ptr<texture> sub(const std::shared_ptr<texture>& in_parent, rect in_region,
                                        std::optional<rect> in_frame = {});

    // Size as drawn: the frame when trimmed, else the region.
    double width() const { return frame_ ? frame_->width : region_.width; }
    double height() const { return frame_ ? frame_->height : region_.height; }
    const rect& region() const { return region_; }
    const std::optional<rect>& frame() const { return frame_; }
    texture_source* source() const { return source_.get(); }
    const std::shared_ptr<texture_source>& source_ptr() const { return source_; }
    bool disposed() const { return !source_; }
    // Releases this texture's hold on its pixels; images using it draw nothing.
    void dispose() { source_.reset(); }
    // True when the texture is a whole picture without a transparent pixel,
    // so it may be drawn with blending off; found once per version of the
    // pixels. A region of a sheet never is: smoothing at its edges reaches
    // into the transparent padding around it.
    bool opaque() const {
        if (!source_) return false;
        if (opaque_.version != source_->version()) scan_opaque();
        return opaque_.opaque;
    }

private:
    std::shared_ptr<texture_source> source_;
    rect region_;
    std::optional<rect> frame_;
    struct opaque_scan {
        std::uint64_t version = 0;  // 0: not scanned yet
        bool opaque = false;
    };
    mutable opaque_scan opaque_;
    void scan_opaque() const;
};

}  // namespace rt
