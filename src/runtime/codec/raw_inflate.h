#pragma once
// Inflates raw deflate data (no zlib or gzip header), as stored in ZIP
// entries. The output is capped so a damaged or hostile archive cannot claim
// more memory or disk than its entry states.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace rt {

// Takes one piece of inflated output; false stops the inflating.
using inflate_sink = std::function<bool(std::span<const std::uint8_t> in_piece)>;

// Hands the output to in_sink piece by piece as it comes, holding no more
// than one piece (RAW_INFLATE_PIECE bytes) at a time. False when the stream
// is malformed, ends before its last block, would produce more than
// in_max_output bytes (nothing beyond the cap reaches the sink) or the sink
// refused a piece. Bytes after the end of the stream are ignored.
inline constexpr std::size_t RAW_INFLATE_PIECE = 64 * 1024;
bool raw_inflate_to(std::span<const std::uint8_t> in_data, std::size_t in_max_output, const inflate_sink& in_sink);

// The same, gathering the whole output; empty for the same reasons.
std::optional<std::vector<std::uint8_t>> raw_inflate(std::span<const std::uint8_t> in_data, std::size_t in_max_output);

}  // namespace rt
