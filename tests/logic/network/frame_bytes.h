#pragma once
// Frames as the game server sends them, for the socket layer's tests:
// length, a word, the number of texts, a word, then per text its byte
// length, a word and the bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace kolu_test {

using frame_bytes_t = std::vector<std::uint8_t>;

inline void put_u32(frame_bytes_t& io_bytes, std::uint32_t in_value) {
    for (int i = 0; i < 4; ++i) io_bytes.push_back(static_cast<std::uint8_t>(in_value >> (8 * i)));
}

// in_length_fix is added to the true length (a frame that lies about it).
inline frame_bytes_t server_frame(const std::vector<std::string>& in_texts, std::int64_t in_length_fix = 0) {
    frame_bytes_t body;
    put_u32(body, static_cast<std::uint32_t>(in_texts.size()));
    put_u32(body, 0);
    for (const std::string& text : in_texts) {
        put_u32(body, static_cast<std::uint32_t>(text.size()));
        put_u32(body, 0);
        body.insert(body.end(), text.begin(), text.end());
    }
    frame_bytes_t frame;
    put_u32(frame, static_cast<std::uint32_t>(static_cast<std::int64_t>(body.size()) + 8 + in_length_fix));
    put_u32(frame, 0);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

inline frame_bytes_t joined(std::initializer_list<frame_bytes_t> in_parts) {
    frame_bytes_t all;
    for (const frame_bytes_t& part : in_parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace kolu_test
