#include "runtime/codec/raw_inflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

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

}  // namespace

bool raw_inflate_to(std::span<const std::uint8_t> in_data, std::size_t in_max_output, const inflate_sink& in_sink) {
    inflater z;
    if (!z.ready) return false;

    std::array<std::uint8_t, RAW_INFLATE_PIECE> piece;
    std::size_t produced = 0;
    std::size_t consumed = 0;
    for (;;) {
        if (z.stream.avail_in == 0 && consumed < in_data.size()) {
            const std::size_t part = std::min<std::size_t>(UINT_MAX, in_data.size() - consumed);
            z.stream.next_in = const_cast<Bytef*>(in_data.data() + consumed);
            z.stream.avail_in = static_cast<uInt>(part);
            consumed += part;
        }
        z.stream.next_out = piece.data();
        z.stream.avail_out = static_cast<uInt>(piece.size());

        const int result = inflate(&z.stream, Z_NO_FLUSH);
        const std::size_t made = piece.size() - z.stream.avail_out;
        if (made > in_max_output - produced) return false;  // more than the cap
        produced += made;
        if (made > 0 && !in_sink(std::span<const std::uint8_t>(piece.data(), made))) return false;
        if (result == Z_STREAM_END) return true;
        // With room for output, "no progress" (Z_BUF_ERROR) means the input
        // ran out: the stream was cut short. So does a stream that still
        // wants input once all of it is used.
        if (result != Z_OK) return false;
        const bool input_used_up = z.stream.avail_in == 0 && consumed == in_data.size();
        if (input_used_up && z.stream.avail_out > 0) return false;
    }
}

std::optional<std::vector<std::uint8_t>> raw_inflate(std::span<const std::uint8_t> in_data, std::size_t in_max_output) {
    std::vector<std::uint8_t> out;
    const bool whole = raw_inflate_to(in_data, in_max_output, [&out](std::span<const std::uint8_t> in_piece) {
        out.insert(out.end(), in_piece.begin(), in_piece.end());
        return true;
    });
    if (!whole) return std::nullopt;
    return out;
}

}  // namespace rt
