#pragma once
// A CPU picture of 32-bit RGBA pixels (bytes R, G, B, A in memory order,
// straight alpha). Copies share their storage; dispose() frees it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class bitmap {
public:
    bitmap() = default;
    bitmap(int in_width, int in_height, std::uint32_t in_fill_rgba = 0);

    // The pixels a decoded picture may have: as many as the largest sheet
    // the asset build makes (2048 × 2048, 16 MB), since decoding holds up to
    // three copies at once (the decoder's, the converted one and ours). The
    // size a picture states is checked before anything is decoded, so a few
    // bytes of header cannot make the decoder allocate more.
    static constexpr std::uint64_t MAX_PIXELS = std::uint64_t{2048} * 2048;

    // Decodes PNG or JPEG bytes; an empty bitmap when they cannot be decoded,
    // are of another format or state more than MAX_PIXELS.
    static bitmap decode(const std::uint8_t* in_data, std::size_t in_size);
    static bitmap decode(const std::vector<std::uint8_t>& in_data) { return decode(in_data.data(), in_data.size()); }
    // Reads and decodes a PNG or JPEG file; empty when it cannot.
    static bitmap load_file(const std::string& in_path);

    bool empty() const { return !pixels_ || width_ <= 0 || height_ <= 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t* data() { return pixels_ ? pixels_->data() : nullptr; }
    const std::uint8_t* data() const { return pixels_ ? pixels_->data() : nullptr; }
    std::size_t byte_size() const { return pixels_ ? pixels_->size() : 0; }

    // Pixel as 0xRRGGBBAA.
    std::uint32_t pixel(int in_x, int in_y) const;
    void set_pixel(int in_x, int in_y, std::uint32_t in_rgba);
    void fill(std::uint32_t in_rgba);
    // Copies a rectangle of another bitmap to (in_dx, in_dy), clipped.
    void copy_pixels(const bitmap& in_src, int in_sx, int in_sy, int in_w, int in_h, int in_dx, int in_dy);
    // A new bitmap holding a copy of a rectangle of this one.
    bitmap crop(int in_x, int in_y, int in_w, int in_h) const;
    // A deep copy that shares nothing.
    bitmap clone() const;
    // True when no pixel is transparent.
    bool is_opaque() const;
    // The colour of every pixel (0xRRGGBBAA) when all are equal.
    std::optional<std::uint32_t> uniform_rgba() const;
    void dispose();

private:
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<std::vector<std::uint8_t>> pixels_;
};

}  // namespace rt
