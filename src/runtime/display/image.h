#pragma once
// A picture of a texture, drawn at its own size (the texture's size until
// set otherwise). Swapping the texture keeps the set size; readjust_size()
// takes the new texture's size. Tint multiplies; smoothing and opaque
// drawing (blending off) are per image.
#include <memory>

#include "runtime/display/display_object.h"
#include "runtime/display/texture.h"
#include "runtime/render/renderer.h"

namespace rt {

class image : public display_object {
public:
    explicit image(std::shared_ptr<rt::texture> in_texture = nullptr);

    const std::shared_ptr<rt::texture>& get_texture() const { return texture_; }
    // Keeps the image's size.
    void set_texture(std::shared_ptr<rt::texture> in_texture);
    // Takes the texture's size (scale unchanged).
    void readjust_size();

    std::uint32_t color() const { return color_; }
    void set_color(std::uint32_t in_rgb) { color_ = in_rgb & 0xFFFFFF; }
    rt::smoothing smoothing() const { return smoothing_; }
    void set_smoothing(rt::smoothing in_s) { smoothing_ = in_s; }
    // "none" or "bilinear" (anything else reads as bilinear).
    void set_smoothing(const std::string& in_name);
    bool blending() const { return blending_; }
    // Off draws the picture opaque (backgrounds).
    void set_blending(bool in_on) { blending_ = in_on; }

    rect local_bounds() const override { return {0, 0, size_w_, size_h_}; }
    void render(painter& in_painter, const matrix2d& in_to_px, float in_alpha) override;
    void dispose() override { dispose_with(false); }
    // Disposes the image, and its texture with in_texture.
    void dispose_with(bool in_texture);

protected:
    // The part of the texture to draw, as a share of its size (gauges crop).
    struct crop {
        double left = 0, top = 0, right = 1, bottom = 1;
        bool operator==(const crop&) const = default;
    };
    void set_crop(const crop& in_crop) {
        crop_ = in_crop;
        cropped_ = !(in_crop == crop{});
    }

private:
    std::shared_ptr<rt::texture> texture_;
    double size_w_ = 0;
    double size_h_ = 0;
    std::uint32_t color_ = 0xFFFFFF;
    rt::smoothing smoothing_ = rt::smoothing::bilinear;
    bool blending_ = true;
    bool cropped_ = false;
    crop crop_;
};

}  // namespace rt
