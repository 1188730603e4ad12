#pragma once
// One outgoing frame of the socket link to the game server: a 16-byte head
// (total length, 0, 2, 0) and then one item per text, the packet name
// first and its parameters after it. An item is its data length (the
// text's UTF-8 bytes plus one), 0, the bytes and a terminating zero byte.
// Every number is an unsigned 32-bit little-endian value.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace logic::network {

class Packet {
public:
    using bytes = std::vector<std::uint8_t>;

    static constexpr std::size_t HEAD_SIZE = 16;
    // The third word of the head, which the server expects to be 2.
    static constexpr std::uint32_t HEAD_MARK = 2;

    explicit Packet(const std::string& in_name, std::initializer_list<std::string> in_params = {});

    // Appends one text and rewrites the total length.
    void add(const std::string& in_text);
    void addMulti(const std::vector<std::string>& in_texts);

    const bytes& getData() const { return data_; }
    // The texts of the frame in order, read back from its items.
    std::vector<std::string> texts() const;

private:
    void append_u32(std::uint32_t in_value);
    void write_u32(std::size_t in_offset, std::uint32_t in_value);

    bytes data_;
};

}  // namespace logic::network
