/*
 * A byte queue with a read position: append adds at the end, and reads move position_ forward
 * without erasing. A read that asks for more than is available changes nothing, so it can be
 * repeated once more bytes arrive.
 */
#include "logic/network/frame_input.h"

#include <algorithm>

namespace logic::network {

void frame_input::append(const bytes& in_bytes) {
    compact();
    bytes_.insert(bytes_.end(), in_bytes.begin(), in_bytes.end());
}

std::optional<std::uint32_t> frame_input::read_u32() {
    if (available() < 4) return std::nullopt;
    std::uint32_t value = 0;
    // Little-endian, built from the highest byte down: 2C 01 00 00 gives 0x12C, or 300.
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[position_ + static_cast<std::size_t>(i)];
    position_ += 4;
    return value;
}

std::optional<std::string> frame_input::read_text(std::size_t in_count) {
    if (available() < in_count) return std::nullopt;
    const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(position_);
    const auto last = first + static_cast<std::ptrdiff_t>(in_count);
    // The whole field is consumed even when the text stops at an earlier zero byte: "ab" plus two
    // zeros, read as 4, returns "ab".
    position_ += in_count;
    return std::string(first, std::find(first, last, std::uint8_t{0}));
}

std::optional<frame_input> frame_input::take(std::size_t in_count) {
    if (available() < in_count) return std::nullopt;
    const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(position_);
    position_ += in_count;
    return frame_input(bytes(first, first + static_cast<std::ptrdiff_t>(in_count)));
}

bool frame_input::skip(std::size_t in_count) {
    if (available() < in_count) return false;
    position_ += in_count;
    return true;
}

void frame_input::compact() {
    // Waits until half is read, so few bytes move: of 100 bytes, position 49 stays, while 50
    // erases the front.
    if (position_ == 0 || position_ < bytes_.size() / 2) return;
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(position_));
    position_ = 0;
}

}  // namespace logic::network
