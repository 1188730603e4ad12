/*
 * Decodes PNG and JPEG bytes through SDL_image into tightly packed RGBA rows, and reads, fills,
 * copies and compares those pixels on the CPU. decode takes the stated size from stated_pixels
 * first, then lets SDL_image load the picture, and from_surface converts the result into a bitmap.
 * Input that cannot be decoded yields an empty bitmap, so callers test empty(). Bitmaps copied
 * from one another write to the same pixels until clone or crop gives them separate storage.
 */
#include "runtime/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace rt {

bitmap::bitmap(int in_width, int in_height, std::uint32_t in_fill_rgba) {
    if (in_width <= 0 || in_height <= 0) return;
    width_ = in_width;
    height_ = in_height;
    // The cast makes the product a size_t: 32768 × 32768 × 4 would overflow an int. The vector
    // starts zeroed, so a fill colour of 0 needs no further pass.
    pixels_ = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(in_width) * in_height * 4);
    if (in_fill_rgba) fill(in_fill_rgba);
}

namespace {
// Takes ownership of in_surface and frees it whether or not the conversion works. A null surface,
// as a failed load gives, becomes an empty bitmap.
bitmap from_surface(SDL_Surface* in_surface) {
    if (!in_surface) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(in_surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(in_surface);
    if (!rgba) return {};
    bitmap out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows go one by one because the surface's pitch may be larger than its width × 4, while a
    // bitmap has no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

std::uint32_t big_endian(const std::uint8_t* in_at, int in_bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < in_bytes; ++i) value = (value << 8) | in_at[i];
    return value;
}

// The width × height a PNG (its header chunk) or a JPEG (its frame header)
// states; none for anything else.
std::optional<std::uint64_t> stated_pixels(const std::uint8_t* in_data, std::size_t in_size) {
    static constexpr std::uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (in_size >= 24 && std::memcmp(in_data, PNG_SIGNATURE, 8) == 0 && std::memcmp(in_data + 12, "IHDR", 4) == 0)
        return std::uint64_t{big_endian(in_data + 16, 4)} * big_endian(in_data + 20, 4);
    if (in_size < 4 || in_data[0] != 0xFF || in_data[1] != 0xD8) return std::nullopt;
    // JPEG: walk the marker segments up to the first frame header.
    std::size_t at = 2;
    while (at + 4 <= in_size) {
        if (in_data[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = in_data[at + 1];
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;  // a marker without a segment
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // image data or end before any frame
        // C4, C8 and CC lie within the range of the frame markers but do not start a frame, so
        // they are skipped like other segments.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Counted from the marker, the height is at bytes 5 and 6 and the width at 7 and 8, so
            // nine bytes must be there.
            if (at + 9 > in_size) return std::nullopt;
            return std::uint64_t{big_endian(in_data + at + 5, 2)} * big_endian(in_data + at + 7, 2);
        }
        // The length counts its own two bytes but not the marker's: a stated 16 moves 18 bytes on.
        // Even a length of 0 moves on by 2, so the walk ends.
        at += 2 + big_endian(in_data + at + 2, 2);
    }
    return std::nullopt;
}
}  // namespace

bitmap bitmap::decode(const std::uint8_t* in_data, std::size_t in_size) {
    if (!in_data || in_size == 0) return {};
    const std::optional<std::uint64_t> pixels = stated_pixels(in_data, in_size);
    // No stated size also means neither PNG nor JPEG, so other formats stop here and never reach
    // SDL_image.
    if (!pixels || *pixels > MAX_PIXELS) return {};
    // Pictures are decoded on the loop and off it: the decoders are set up
    // once, before either uses them, as setting them up twice at once is
    // not safe.
    static const int decoders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    static_cast<void>(decoders);
    SDL_RWops* rw = SDL_RWFromConstMem(in_data, static_cast<int>(in_size));
    if (!rw) return {};
    // The 1 has IMG_Load_RW close rw, also when loading fails.
    return from_surface(IMG_Load_RW(rw, 1));
}

bitmap bitmap::load_file(const std::string& in_path) {
    std::ifstream in(in_path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return decode(bytes);
}

// Outside the picture this gives 0, the same value as a fully transparent black pixel.
std::uint32_t bitmap::pixel(int in_x, int in_y) const {
    if (empty() || in_x < 0 || in_y < 0 || in_x >= width_ || in_y >= height_) return 0;
    const std::uint8_t* p = data() + (static_cast<std::size_t>(in_y) * width_ + in_x) * 4;
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void bitmap::set_pixel(int in_x, int in_y, std::uint32_t in_rgba) {
    if (empty() || in_x < 0 || in_y < 0 || in_x >= width_ || in_y >= height_) return;
    std::uint8_t* p = data() + (static_cast<std::size_t>(in_y) * width_ + in_x) * 4;
    p[0] = in_rgba >> 24;
    p[1] = (in_rgba >> 16) & 0xFF;
    p[2] = (in_rgba >> 8) & 0xFF;
    p[3] = in_rgba & 0xFF;
}

void bitmap::fill(std::uint32_t in_rgba) {
    if (empty()) return;
    std::uint8_t px[4] = {std::uint8_t(in_rgba >> 24), std::uint8_t((in_rgba >> 16) & 0xFF),
                          std::uint8_t((in_rgba >> 8) & 0xFF), std::uint8_t(in_rgba & 0xFF)};
    std::uint8_t* p = data();
    for (std::size_t i = 0, n = byte_size(); i < n; i += 4) std::memcpy(p + i, px, 4);
}

void bitmap::copy_pixels(const bitmap& in_src, int in_sx, int in_sy, int in_w, int in_h, int in_dx, int in_dy) {
    if (empty() || in_src.empty()) return;
    // Clip the source rectangle to both pictures.
    if (in_sx < 0) { in_dx -= in_sx; in_w += in_sx; in_sx = 0; }
    if (in_sy < 0) { in_dy -= in_sy; in_h += in_sy; in_sy = 0; }
    // A negative destination moves the source start instead: in_dx = -4 with in_w = 10 skips four
    // source columns and copies at most six to column 0.
    if (in_dx < 0) { in_sx -= in_dx; in_w += in_dx; in_dx = 0; }
    if (in_dy < 0) { in_sy -= in_dy; in_h += in_dy; in_dy = 0; }
    in_w = std::min({in_w, in_src.width_ - in_sx, width_ - in_dx});
    in_h = std::min({in_h, in_src.height_ - in_sy, height_ - in_dy});
    if (in_w <= 0 || in_h <= 0) return;
    for (int y = 0; y < in_h; ++y)
        std::memmove(data() + (static_cast<std::size_t>(in_dy + y) * width_ + in_dx) * 4,
                     in_src.data() + (static_cast<std::size_t>(in_sy + y) * in_src.width_ + in_sx) * 4,
                     static_cast<std::size_t>(in_w) * 4);
}

// The result keeps the asked size even where the rectangle leaves this picture; those pixels stay
// transparent black, as copy_pixels clips them away.
bitmap bitmap::crop(int in_x, int in_y, int in_w, int in_h) const {
    bitmap out(in_w, in_h);
    out.copy_pixels(*this, in_x, in_y, in_w, in_h, 0, 0);
    return out;
}

bitmap bitmap::clone() const {
    bitmap out;
    if (empty()) return out;
    out.width_ = width_;
    out.height_ = height_;
    out.pixels_ = std::make_shared<std::vector<std::uint8_t>>(*pixels_);
    return out;
}

// Drops only this bitmap's share of the pixels; other copies keep theirs, and the storage goes
// with the last one.
void bitmap::dispose() {
    pixels_.reset();
    width_ = height_ = 0;
}

bool bitmap::is_opaque() const {
    if (empty()) return false;
    const std::uint8_t* px = data();
    const std::size_t bytes = byte_size();
    // Starts at the first alpha byte and steps a pixel at a time; an alpha of 254 already makes
    // the picture not opaque.
    for (std::size_t i = 3; i < bytes; i += 4)
        if (px[i] != 255) return false;
    return true;
}

std::optional<std::uint32_t> bitmap::uniform_rgba() const {
    if (empty()) return std::nullopt;
    const std::uint8_t* px = data();
    const std::size_t bytes = byte_size();
    for (std::size_t i = 4; i < bytes; i += 4)
        if (std::memcmp(px, px + i, 4) != 0) return std::nullopt;
    return pixel(0, 0);
}

}  // namespace rt
