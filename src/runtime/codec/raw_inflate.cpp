#include "runtime/codec/raw_inflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <limits>

namespace rt {

namespace {

// Releases zlib's state on every way out.
struct inflater {
    z_stream stream{};
    bool ready = false;
    inflater() { ready = inflateInit2(&stream, -MAX_WBITS) == Z_OK; }
    ~inflater() { if (ready) inflateEnd(&stream); }
    inflater(const inflater&) = delete;
    inflater& operator=(const inflater&) = delete;
};

constexpr std::size_t FIRST_BUFFER = 16 * 1024;

}  // namespace

std::optional<std::vector<std::uint8_t>> raw_inflate(std::span<const std::uint8_t> in_data, std::size_t in_max_output) {
    inflater z;
    if (!z.ready) return std::nullopt;

    // One byte of room beyond the cap tells "exactly the cap" from "too much".
    const std::size_t room = in_max_output == std::numeric_limits<std::size_t>::max() ? in_max_output : in_max_output + 1;
    std::vector<std::uint8_t> out;
    std::size_t produced = 0;
    std::size_t consumed = 0;

    for (;;) {
        if (z.stream.avail_in == 0 && consumed < in_data.size()) {
            const std::size_t piece = std::min<std::size_t>(UINT_MAX, in_data.size() - consumed);
            z.stream.next_in = const_cast<Bytef*>(in_data.data() + consumed);
            z.stream.avail_in = static_cast<uInt>(piece);
            consumed += piece;
        }
        if (produced == out.size()) {
            if (out.size() == room) return std::nullopt;  // more than the cap
            out.resize(std::min(room, std::max(FIRST_BUFFER, out.size() * 2)));
        }
        const std::size_t space = std::min<std::size_t>(UINT_MAX, out.size() - produced);
        z.stream.next_out = out.data() + produced;
        z.stream.avail_out = static_cast<uInt>(space);

        const int result = inflate(&z.stream, Z_NO_FLUSH);
        produced += space - z.stream.avail_out;
        if (result == Z_STREAM_END) break;
        const bool input_used_up = z.stream.avail_in == 0 && consumed == in_data.size();
        // zlib reports "no progress" as Z_BUF_ERROR; with all input given that
        // means the stream was cut short.
        if (result == Z_BUF_ERROR && input_used_up) return std::nullopt;
        if (result != Z_OK && result != Z_BUF_ERROR) return std::nullopt;
        if (result == Z_OK && input_used_up && z.stream.avail_out > 0) return std::nullopt;
    }
    if (produced > in_max_output) return std::nullopt;
    out.resize(produced);
    return out;
}

}  // namespace rt
