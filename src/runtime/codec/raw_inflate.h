#pragma once
// Inflates raw deflate data (no zlib or gzip header), as stored in ZIP
// entries. The output is capped so a damaged or hostile archive cannot claim
// more memory than its entry states.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rt {

// The inflated bytes, or empty when the stream is malformed, ends before its
// last block, or would produce more than in_max_output bytes. Bytes after the
// end of the stream are ignored.
std::optional<std::vector<std::uint8_t>> raw_inflate(std::span<const std::uint8_t> in_data, std::size_t in_max_output);

}  // namespace rt
