/*
 * Hands a bitmap to SDL_image as a borrowed surface and collects what the saver writes in a
 * growing byte vector, reached through the callbacks of a custom SDL stream. The JPEG and PNG
 * entry points differ just in the saver they pass to the shared encode step. The file variants
 * encode fully in memory first, so the disk is not touched when encoding fails.
 */
#include "runtime/codec/picture_encoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <system_error>

namespace rt::picture_encoder {

namespace {

// An SDL stream that appends to a byte vector; SDL has no growing memory stream.
struct byte_sink {
    std::vector<std::uint8_t> bytes;
    // May lie past the end after a seek; the next write then fills the gap with zeros.
    std::size_t position = 0;
};

// Valid just for streams set up by encode below, which stores the sink's address in data1.
byte_sink& sink_of(SDL_RWops* in_rw) { return *static_cast<byte_sink*>(in_rw->hidden.unknown.data1); }

Sint64 sink_size(SDL_RWops* in_rw) { return static_cast<Sint64>(sink_of(in_rw).bytes.size()); }

Sint64 sink_seek(SDL_RWops* in_rw, Sint64 in_offset, int in_whence) {
    byte_sink& sink = sink_of(in_rw);
    Sint64 base = 0;
    if (in_whence == RW_SEEK_CUR) base = static_cast<Sint64>(sink.position);
    else if (in_whence == RW_SEEK_END) base = static_cast<Sint64>(sink.bytes.size());
    // Seeking moves the position without resizing the vector. A negative target leaves the
    // position as it was and returns the -1 of SDL_SetError.
    const Sint64 target = base + in_offset;
    if (target < 0) return SDL_SetError("seek before the start");
    sink.position = static_cast<std::size_t>(target);
    return target;
}

size_t sink_read(SDL_RWops* in_rw, void* in_out, size_t in_size, size_t in_count) {
    byte_sink& sink = sink_of(in_rw);
    if (in_size == 0 || sink.position >= sink.bytes.size()) return 0;
    // Counts whole elements: with 10 bytes left and a size of 4 it reads 2 elements, 8 bytes. The
    // check above keeps the division from a zero size and the unsigned subtraction from wrapping.
    const std::size_t count = std::min(in_count, (sink.bytes.size() - sink.position) / in_size);
    std::memcpy(in_out, sink.bytes.data() + sink.position, count * in_size);
    sink.position += count * in_size;
    return count;
}

size_t sink_write(SDL_RWops* in_rw, const void* in_data, size_t in_size, size_t in_count) {
    byte_sink& sink = sink_of(in_rw);
    const std::size_t length = in_size * in_count;
    // Overwrites in place and grows only for what runs past the end, so a saver may seek back and
    // patch earlier bytes. With 100 bytes held, writing 20 at position 90 makes 110.
    if (sink.position + length > sink.bytes.size()) sink.bytes.resize(sink.position + length);
    std::memcpy(sink.bytes.data() + sink.position, in_data, length);
    sink.position += length;
    return in_count;
}

// Frees the stream object alone; the sink is a local of encode and is still read after the close.
int sink_close(SDL_RWops* in_rw) {
    SDL_FreeRW(in_rw);
    return 0;
}

using save_fn = std::function<int(SDL_Surface*, SDL_RWops*)>;

// The bitmap must outlive the call, as the surface points into its pixels. From the allocation of
// the stream on, each way out has to free the surface.
std::optional<std::vector<std::uint8_t>> encode(const bitmap& in_bitmap, const save_fn& in_save) {
    if (in_bitmap.empty()) return std::nullopt;
    // SDL only reads the pixels; the surface borrows them without a copy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(in_bitmap.data()), in_bitmap.width(), in_bitmap.height(), 32,
        in_bitmap.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::nullopt;

    byte_sink sink;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    rw->size = sink_size;
    rw->seek = sink_seek;
    rw->read = sink_read;
    rw->write = sink_write;
    rw->close = sink_close;

    int result = 0;
    {
        // SDL_image sets up its savers in global state on each call's first
        // use, which is not safe from two threads at once; the asset
        // compiler encodes from several workers, so encodes take turns.
        static std::mutex saver_mutex;
        std::lock_guard lock(saver_mutex);
        result = in_save(surface, rw);
    }
    // The savers are called with 0 for "free the stream", so it is closed once, here, whether
    // saving worked or not.
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (result != 0 || sink.bytes.empty()) return std::nullopt;
    // The move is spelled out because a member of a local is not moved by a plain return.
    return std::move(sink.bytes);
}

bool write_replacing(const std::optional<std::vector<std::uint8_t>>& in_bytes, const std::string& in_path) {
    if (!in_bytes) return false;
    // Lies in the target's own directory, so the rename does not have to cross file systems.
    const std::string partial = in_path + ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(reinterpret_cast<const char*>(in_bytes->data()), static_cast<std::streamsize>(in_bytes->size()));
        // Closing flushes the buffer, and a full disk may show only then, so the stream is tested
        // after it.
        file.close();
        if (!file) {
            std::error_code error;
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    std::error_code error;
    // The error_code forms report failure without throwing. Until this succeeds, an older file at
    // in_path stays as it was.
    std::filesystem::rename(partial, in_path, error);
    if (!error) return true;
    std::filesystem::remove(partial, error);
    return false;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> jpeg(const bitmap& in_bitmap, int in_quality) {
    return encode(in_bitmap, [in_quality](SDL_Surface* in_surface, SDL_RWops* in_rw) {
        return IMG_SaveJPG_RW(in_surface, in_rw, 0, in_quality);
    });
}

std::optional<std::vector<std::uint8_t>> png(const bitmap& in_bitmap) {
    return encode(in_bitmap, [](SDL_Surface* in_surface, SDL_RWops* in_rw) { return IMG_SavePNG_RW(in_surface, in_rw, 0); });
}

bool save_jpeg(const bitmap& in_bitmap, const std::string& in_path, int in_quality) {
    return write_replacing(jpeg(in_bitmap, in_quality), in_path);
}

bool save_png(const bitmap& in_bitmap, const std::string& in_path) { return write_replacing(png(in_bitmap), in_path); }

}  // namespace rt::picture_encoder
