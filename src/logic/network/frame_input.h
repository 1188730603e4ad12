#pragma once
// The bytes received from the game server's socket that no frame has used
// yet. Every read checks what is there first and gives none when the bytes
// run out, so a frame that lies about its sizes can never make the reader
// run past what arrived.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace logic::network {

class frame_input {
public:
    using bytes = std::vector<std::uint8_t>;

    frame_input() = default;
    explicit frame_input(bytes in_bytes) : bytes_(std::move(in_bytes)) {}

    void append(const bytes& in_bytes);
    std::size_t available() const { return bytes_.size() - position_; }

    // An unsigned 32-bit little-endian number.
    std::optional<std::uint32_t> read_u32();
    // in_count bytes as text, ending early at the first zero byte.
    std::optional<std::string> read_text(std::size_t in_count);
    // The next in_count bytes as a reader of their own.
    std::optional<frame_input> take(std::size_t in_count);
    bool skip(std::size_t in_count);

private:
    // Drops the bytes already read once they make up most of the buffer.
    void compact();

    bytes bytes_;
    std::size_t position_ = 0;
};

}  // namespace logic::network
